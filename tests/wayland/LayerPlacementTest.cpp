#include "LayerPlacement.h"

#include <gtest/gtest.h>

namespace tavrin::layershell {
namespace {

struct PlacementCase {
    const char *name;
    QPoint topLeft;
    QRect output;
    LayerAnchors expected;
};

LayerAnchors Anchors(bool top, bool bottom, bool left, bool right, int mt, int mr, int mb, int ml)
{
    return LayerAnchors{top, bottom, left, right, mt, mr, mb, ml};
}

// A 174×600 window on a 1280×800 output at 0,0 and on a second one at 1280,0.
TEST(LayerPlacement, AnchorsFollowTheEdgeTheWindowKeepsTo)
{
    const QSize size(174, 600);
    const QRect first(0, 0, 1280, 800);
    const QRect second(1280, 0, 1280, 800);
    const PlacementCase cases[] = {
        {"floating", {300, 100}, first, Anchors(true, false, true, false, 100, 0, 0, 300)},
        {"docked at the right edge", {1106, 20}, first, Anchors(true, false, false, true, 20, 0, 0, 0)},
        {"hidden at the right edge, a 4-px strip",
         {1276, 20},
         first,
         Anchors(true, false, false, true, 20, -170, 0, 0)},
        {"docked at the top", {500, 0}, first, Anchors(true, false, true, false, 0, 0, 0, 500)},
        {"hidden at the top, a 3-px strip", {500, -597}, first, Anchors(true, false, true, false, -597, 0, 0, 500)},
        {"at the bottom edge", {300, 200}, first, Anchors(false, true, true, false, 0, 0, 0, 300)},
        {"hidden at the second output's right edge",
         {2556, 40},
         second,
         Anchors(true, false, false, true, 40, -170, 0, 0)},
        {"left on the second output", {1300, 10}, second, Anchors(true, false, true, false, 10, 0, 0, 20)},
        {"at the left edge", {0, 10}, first, Anchors(true, false, true, false, 10, 0, 0, 0)},
    };
    for (const PlacementCase &c : cases) {
        SCOPED_TRACE(c.name);
        const LayerAnchors got = AnchorsFor(c.topLeft, size, c.output);
        EXPECT_EQ(got.top, c.expected.top);
        EXPECT_EQ(got.bottom, c.expected.bottom);
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.right, c.expected.right);
        EXPECT_EQ(got.marginTop, c.expected.marginTop);
        EXPECT_EQ(got.marginRight, c.expected.marginRight);
        EXPECT_EQ(got.marginBottom, c.expected.marginBottom);
        EXPECT_EQ(got.marginLeft, c.expected.marginLeft);
    }
}

TEST(LayerPlacement, HiddenIsMostlyOffTheOutput)
{
    const QSize size(174, 600);
    const QRect output(0, 0, 1280, 800);
    EXPECT_FALSE(MostlyOffOutput({1106, 100}, size, output));
    EXPECT_FALSE(MostlyOffOutput({300, 100}, size, output));
    EXPECT_FALSE(MostlyOffOutput({1193, 100}, size, output)); // half on it
    EXPECT_TRUE(MostlyOffOutput({1194, 100}, size, output));
    EXPECT_TRUE(MostlyOffOutput({1276, 100}, size, output));
    EXPECT_TRUE(MostlyOffOutput({800, -597}, size, output));
    EXPECT_TRUE(MostlyOffOutput({1300, 100}, size, output)); // on another output
}

// Two outputs side by side: the window stands on the one holding the most
// of it; hidden at an edge, on the one its strip is on; off every output,
// it stays where it was.
TEST(LayerPlacement, OutputIsTheOneHoldingMostOfTheWindow)
{
    const QSize size(174, 600);
    const std::vector<QRect> outputs{QRect(0, 0, 1280, 800), QRect(1280, 0, 1280, 800)};
    struct Case {
        QPoint topLeft;
        int current;
        int expected;
    };
    const Case cases[] = {
        {{300, 100}, -1, 0}, {{1600, 100}, -1, 1}, {{1600, 100}, 0, 1},   {{1106, 100}, 1, 0},
        {{1220, 100}, 0, 1}, {{1193, 100}, 1, 1},  {{1193, 100}, 0, 0},   {{2556, 100}, 0, 1},
        {{800, -597}, 1, 0}, {{2600, 100}, 1, 1},  {{2600, 100}, -1, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OutputFor(c.topLeft, size, outputs, c.current), c.expected)
            << c.topLeft.x() << "," << c.topLeft.y() << " from " << c.current;
}

} // namespace
} // namespace tavrin::layershell
