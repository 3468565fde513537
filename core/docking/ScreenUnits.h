#pragma once

// Logical and device pixels of the desktop. The docking rules work in the
// toolkit's logical pixels; the window system reads and writes device
// pixels. Each monitor keeps its top-left corner in both units and scales
// the rest by its ratio (device pixels per logical pixel), the way the
// toolkit maps them, so a point converts through the monitor it lies on.

#include <QPoint>
#include <QRect>

#include <vector>

namespace tavrin {

struct ScaledMonitor {
    QRect Logical;      // the monitor in logical pixels
    double Ratio = 1.0; // device pixels per logical pixel
};

// The monitor in device pixels: same corner, size times the ratio.
QRect DeviceRect(const ScaledMonitor &monitor);

// A point in logical pixels as device pixels, through the monitor that
// holds it (else the nearest one); unchanged without monitors.
QPoint ToDevicePixels(QPoint logical, const std::vector<ScaledMonitor> &monitors);

// A point in device pixels as logical pixels, through the monitor whose
// device rectangle holds it (else the nearest one).
QPoint ToLogicalPixels(QPoint device, const std::vector<ScaledMonitor> &monitors);

// The logical pixel that holds a device pixel (rounded down, not to the
// nearest): the last device column of a monitor at scale 2 lies in its
// last logical column, not one past it.
QPoint LogicalPixelAt(QPoint device, const std::vector<ScaledMonitor> &monitors);

// A rectangle in device pixels (such as a work area) as logical pixels:
// both corners converted through the monitor that holds its top-left
// corner.
QRect ToLogicalPixels(const QRect &device, const std::vector<ScaledMonitor> &monitors);

} // namespace tavrin
