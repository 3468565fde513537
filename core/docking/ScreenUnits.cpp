#include "docking/ScreenUnits.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <climits>
#include <functional>

namespace tavrin {

namespace {

long long DistanceTo(const QRect &r, QPoint p)
{
    const long long dx = std::max({0, r.x() - p.x(), p.x() - (r.x() + r.width() - 1)});
    const long long dy = std::max({0, r.y() - p.y(), p.y() - (r.y() + r.height() - 1)});
    return dx * dx + dy * dy;
}

// The monitor whose rectangle (as `rectOf` gives it) holds the point, else
// the nearest; nullptr without monitors.
const ScaledMonitor *MonitorAt(QPoint p, const std::vector<ScaledMonitor> &monitors,
                               const std::function<QRect(const ScaledMonitor &)> &rectOf)
{
    const ScaledMonitor *best = nullptr;
    long long nearest = LLONG_MAX;
    for (const ScaledMonitor &monitor : monitors) {
        const long long distance = DistanceTo(rectOf(monitor), p);
        if (distance < nearest) {
            nearest = distance;
            best = &monitor;
        }
    }
    return best;
}

QPoint Scale(QPoint p, QPoint origin, double factor)
{
    const QPointF offset = QPointF(p - origin) * factor;
    return origin + QPoint(qRound(offset.x()), qRound(offset.y()));
}

} // namespace

QRect DeviceRect(const ScaledMonitor &monitor)
{
    return QRect(monitor.Logical.topLeft(), QSize(qRound(monitor.Logical.width() * monitor.Ratio),
                                                  qRound(monitor.Logical.height() * monitor.Ratio)));
}

QPoint ToDevicePixels(QPoint logical, const std::vector<ScaledMonitor> &monitors)
{
    const ScaledMonitor *monitor = MonitorAt(logical, monitors, [](const ScaledMonitor &m) { return m.Logical; });
    return monitor ? Scale(logical, monitor->Logical.topLeft(), monitor->Ratio) : logical;
}

QPoint ToLogicalPixels(QPoint device, const std::vector<ScaledMonitor> &monitors)
{
    const ScaledMonitor *monitor = MonitorAt(device, monitors, DeviceRect);
    return monitor ? Scale(device, monitor->Logical.topLeft(), 1.0 / monitor->Ratio) : device;
}

QPoint LogicalPixelAt(QPoint device, const std::vector<ScaledMonitor> &monitors)
{
    const ScaledMonitor *monitor = MonitorAt(device, monitors, DeviceRect);
    if (monitor == nullptr)
        return device;
    const QPoint origin = monitor->Logical.topLeft();
    const QPointF offset = QPointF(device - origin) / monitor->Ratio;
    return origin + QPoint(static_cast<int>(std::floor(offset.x())), static_cast<int>(std::floor(offset.y())));
}

QRect ToLogicalPixels(const QRect &device, const std::vector<ScaledMonitor> &monitors)
{
    const ScaledMonitor *monitor = MonitorAt(device.topLeft(), monitors, DeviceRect);
    if (monitor == nullptr)
        return device;
    const QPoint origin = monitor->Logical.topLeft();
    const QPoint topLeft = Scale(device.topLeft(), origin, 1.0 / monitor->Ratio);
    const QPoint bottomRight =
        Scale(device.topLeft() + QPoint(device.width(), device.height()), origin, 1.0 / monitor->Ratio);
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

} // namespace tavrin
