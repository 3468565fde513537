#include "pictures/RoundedPolyline.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace tavrin {

namespace {

qreal Cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// The way from `from` to `to` that turns least: +1 turns x towards y.
qreal ShorterTurn(QPointF from, QPointF to)
{
    return Cross(from, to) >= 0 ? 1.0 : -1.0;
}

// Appends an arc around `centre` from centre + from to centre + to (both
// vectors of the same length), turning the way `turn` gives, in steps of at
// most 30 degrees.
void AddArc(QPolygonF &outline, QPointF centre, QPointF from, QPointF to, qreal turn)
{
    constexpr qreal cosStep = 0.86602540378443865; // cos 30 degrees
    constexpr qreal sinStep = 0.5;
    const qreal squared = QPointF::dotProduct(from, from);
    QPointF v = from;
    outline << centre + v;
    // At most 12 steps go all the way round.
    for (int step = 0; step < 12; ++step) {
        const bool lastStep = turn * Cross(v, to) >= 0 && QPointF::dotProduct(v, to) >= squared * cosStep;
        if (lastStep)
            break;
        v = QPointF(v.x() * cosStep - turn * v.y() * sinStep, turn * v.x() * sinStep + v.y() * cosStep);
        outline << centre + v;
    }
    outline << centre + to;
}

} // namespace

QPolygonF RoundedPolylineOutline(const QPolygonF &points, qreal halfWidth)
{
    std::vector<QPointF> p;
    for (const QPointF &point : points) {
        if (p.empty() || p.back() != point)
            p.push_back(point);
    }
    QPolygonF outline;
    if (p.empty() || halfWidth <= 0)
        return outline;
    if (p.size() == 1) {
        const QPointF radius(halfWidth, 0);
        AddArc(outline, p[0], radius, -radius, 1);
        AddArc(outline, p[0], -radius, radius, 1);
        return outline;
    }
    // Each segment's direction and its side (the direction turned a quarter
    // towards +y), both halfWidth long.
    const std::size_t segments = p.size() - 1;
    std::vector<QPointF> along(segments), side(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const QPointF d = p[i + 1] - p[i];
        along[i] = d * (halfWidth / std::sqrt(QPointF::dotProduct(d, d)));
        side[i] = QPointF(-along[i].y(), along[i].x());
    }
    // Out along the +side, round the end, back along the -side, round the
    // start. At a bend the outer side goes round an arc; the inner side
    // passes through the point itself.
    for (std::size_t i = 0; i < segments; ++i) {
        outline << p[i] + side[i] << p[i + 1] + side[i];
        if (i + 1 == segments)
            break;
        if (Cross(along[i], along[i + 1]) < 0)
            AddArc(outline, p[i + 1], side[i], side[i + 1], ShorterTurn(side[i], side[i + 1]));
        else
            outline << p[i + 1];
    }
    AddArc(outline, p.back(), side.back(), -side.back(), ShorterTurn(side.back(), along.back()));
    for (std::size_t i = segments; i-- > 0;) {
        outline << p[i + 1] - side[i] << p[i] - side[i];
        if (i == 0)
            break;
        if (Cross(along[i - 1], along[i]) > 0)
            AddArc(outline, p[i], -side[i], -side[i - 1], ShorterTurn(-side[i], -side[i - 1]));
        else
            outline << p[i];
    }
    AddArc(outline, p.front(), -side.front(), side.front(), ShorterTurn(-side.front(), -along.front()));
    return outline;
}

} // namespace tavrin
