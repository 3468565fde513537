#include "pictures/RoundedPolyline.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tavrin {
namespace {

// Distance from q to the nearest point of the line through `points`.
double DistanceToLine(QPointF q, const QPolygonF &points)
{
    double best = std::hypot(q.x() - points.first().x(), q.y() - points.first().y());
    for (int i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i], b = points[i + 1];
        const QPointF ab = b - a;
        const double length = QPointF::dotProduct(ab, ab);
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(q - a, ab) / length, 0.0, 1.0) : 0.0;
        const QPointF nearest = a + ab * t;
        best = std::min(best, std::hypot(q.x() - nearest.x(), q.y() - nearest.y()));
    }
    return best;
}

struct Case {
    std::string name;
    QPolygonF points;
    double halfWidth;
};

// Filled with the winding rule, the outline covers every point nearer to the
// line than the half width (less the arcs' 3.5 %) and nothing farther.
TEST(RoundedPolyline, CoversWhatARoundPenWouldAndNothingMore)
{
    const std::vector<Case> cases = {
        {"chevron pointing down", {{4.5, 7}, {8, 10}, {11.5, 7}}, 1.0},
        {"chevron pointing up", {{4.5, 9}, {8, 6}, {11.5, 9}}, 1.0},
        {"straight", {{0, 0}, {10, 0}}, 2.0},
        {"right angle", {{0, 0}, {10, 0}, {10, 10}}, 1.5},
        {"nearly turning back", {{0, 0}, {10, 0}, {0, 1}}, 1.0},
        {"zigzag", {{0, 0}, {4, 4}, {8, 0}, {12, 4}}, 1.0},
        {"repeated points", {{0, 0}, {0, 0}, {5, 5}, {5, 5}}, 1.0},
        {"single point", {{3, 3}}, 2.0},
    };
    for (const Case &c : cases) {
        const QPolygonF outline = RoundedPolylineOutline(c.points, c.halfWidth);
        ASSERT_FALSE(outline.isEmpty()) << c.name;
        const QRectF area =
            c.points.boundingRect().adjusted(-2 * c.halfWidth, -2 * c.halfWidth, 2 * c.halfWidth, 2 * c.halfWidth);
        int wrong = 0;
        for (double y = area.top(); y <= area.bottom() && wrong < 3; y += 0.05) {
            for (double x = area.left(); x <= area.right() && wrong < 3; x += 0.05) {
                const QPointF q(x, y);
                const double distance = DistanceToLine(q, c.points);
                const bool inside = outline.containsPoint(q, Qt::WindingFill);
                if (distance < 0.96 * c.halfWidth && !inside) {
                    ADD_FAILURE() << c.name << ": (" << x << ", " << y << ") at " << distance << " is left out";
                    ++wrong;
                } else if (distance > 1.001 * c.halfWidth && inside) {
                    ADD_FAILURE() << c.name << ": (" << x << ", " << y << ") at " << distance << " is covered";
                    ++wrong;
                }
            }
        }
    }
}

TEST(RoundedPolyline, NothingToDrawGivesNoOutline)
{
    EXPECT_TRUE(RoundedPolylineOutline({}, 1.0).isEmpty());
    EXPECT_TRUE(RoundedPolylineOutline({{0, 0}, {5, 5}}, 0.0).isEmpty());
}

} // namespace
} // namespace tavrin
