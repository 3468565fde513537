#pragma once

// Turns a window's place on an output into the anchors and margins of a
// layer surface: a window touching or crossing the output's right edge is
// anchored there (so it keeps to that edge when its width changes), else
// to the left; the same for the top and the bottom. Margins may be
// negative: a window hidden at an edge keeps only its strip on the output.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace tavrin::layershell {

struct LayerAnchors {
    bool top = false, bottom = false, left = false, right = false;
    // Distances from the anchored edges, in logical pixels.
    int marginTop = 0, marginRight = 0, marginBottom = 0, marginLeft = 0;

    friend bool operator==(const LayerAnchors &, const LayerAnchors &) = default;
};

// `topLeft` and `output` in the same (logical, desktop-wide) coordinates.
LayerAnchors AnchorsFor(QPoint topLeft, QSize size, const QRect &output);

// Which of `outputs` the window stands on: the one holding the most of
// it; `current` (an index, or -1) when none holds more than that one.
int OutputFor(QPoint topLeft, QSize size, const std::vector<QRect> &outputs, int current);

// Whether less than half of the window lies on the output: hidden at an
// edge, leaving its strip.
bool MostlyOffOutput(QPoint topLeft, QSize size, const QRect &output);

} // namespace tavrin::layershell
