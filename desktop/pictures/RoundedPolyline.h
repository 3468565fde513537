#pragma once

// The outline of a thick line with round ends and round bends, as one
// polygon: what a round-capped, round-joined pen would paint along the
// points, to be filled with the winding rule (the inner side of a bend
// crosses itself). Filling it needs neither the painter's stroker nor the
// maths library's trigonometry: the arcs are turned in fixed 30-degree
// steps, which keeps them within 3.5 % of the half width of the true
// circle.

#include <QPointF>
#include <QPolygonF>

namespace tavrin {

// `halfWidth` to each side of the line through `points` (repeated points
// count once; a single point gives a disc).
QPolygonF RoundedPolylineOutline(const QPolygonF &points, qreal halfWidth);

} // namespace tavrin
