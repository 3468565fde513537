#include "docking/Docking.h"
#include "docking/ScreenUnits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavrin {

std::ostream &operator<<(std::ostream &out, DockEdge edge)
{
    switch (edge) {
    case DockEdge::None: return out << "None";
    case DockEdge::Top: return out << "Top";
    case DockEdge::Right: return out << "Right";
    }
    return out;
}

std::ostream &operator<<(std::ostream &out, TimerCommand command)
{
    switch (command) {
    case TimerCommand::Keep: return out << "Keep";
    case TimerCommand::Start: return out << "Start";
    case TimerCommand::Stop: return out << "Stop";
    }
    return out;
}

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
constexpr int W = 174;
constexpr int H = 673;

// The one monitor of the single-monitor tables.
const MonitorLayout Screen = SingleMonitor(ScreenWidth, ScreenHeight);
const QRect ScreenRect(0, 0, ScreenWidth, ScreenHeight);

WindowBox At(int left, int top)
{
    return WindowBox{left, top, W, H};
}

const std::optional<int> Unchanged;

// ---- dock edge ---------------------------------------------------------

struct EdgeCase {
    const char *what;
    WindowBox window;
    DockEdge expected;
};

class DockEdgeTable : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(DockEdgeTable, DerivesTheEdgeFromThePosition)
{
    const EdgeCase &c = GetParam();
    EXPECT_EQ(DockEdgeOf(c.window, Screen), c.expected) << c.what;
    EXPECT_EQ(HoverTickNeedsPointer(c.window, Screen), c.expected != DockEdge::None) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DockEdgeTable,
    ::testing::Values(EdgeCase{"top 3 is docked at the top", At(500, 3), DockEdge::Top},
                      EdgeCase{"top 0", At(500, 0), DockEdge::Top},
                      EdgeCase{"hidden at the top stays docked", At(500, 3 - H), DockEdge::Top},
                      EdgeCase{"top 4 short of the right edge floats", At(500, 4), DockEdge::None},
                      EdgeCase{"right edge at the screen edge", At(ScreenWidth - W, 300), DockEdge::Right},
                      EdgeCase{"right edge one short floats", At(ScreenWidth - W - 1, 300), DockEdge::None},
                      EdgeCase{"hidden at the right", At(ScreenWidth - 4, 300), DockEdge::Right},
                      EdgeCase{"top-right corner counts as top", At(ScreenWidth - W, 2), DockEdge::Top},
                      EdgeCase{"on a display right of the primary", At(ScreenWidth + 500, 300), DockEdge::Right},
                      EdgeCase{"start position floats", At(ScreenWidth - W - 20, 20), DockEdge::None}));

// ---- hover tick --------------------------------------------------------

struct HoverCase {
    const char *what;
    WindowBox window;
    bool hovered;
    std::optional<int> newTop;
    std::optional<int> newLeft;
    TimerCommand hideTimer;
};

class HoverTickTable : public ::testing::TestWithParam<HoverCase> {};

TEST_P(HoverTickTable, BringsIntoViewOrStartsHiding)
{
    const HoverCase &c = GetParam();
    const TickResult result = HoverTick(c.window, Screen, c.hovered);
    EXPECT_EQ(result.Moves.NewTop, c.newTop) << c.what;
    EXPECT_EQ(result.Moves.NewLeft, c.newLeft) << c.what;
    EXPECT_EQ(result.HideTimer, c.hideTimer) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, HoverTickTable,
    ::testing::Values(
        HoverCase{"floating, pointer over it", At(500, 300), true, Unchanged, Unchanged, TimerCommand::Keep},
        HoverCase{"floating, pointer away", At(500, 300), false, Unchanged, Unchanged, TimerCommand::Keep},
        HoverCase{"top, hovered: Top 0, Left alone", At(500, 3), true, 0, Unchanged, TimerCommand::Stop},
        HoverCase{"top 1, hovered, snaps to 0", At(500, 1), true, 0, Unchanged, TimerCommand::Stop},
        HoverCase{"hidden at top, strip touched", At(500, 3 - H), true, 0, Unchanged, TimerCommand::Stop},
        HoverCase{"top, not hovered: no move", At(500, 0), false, Unchanged, Unchanged, TimerCommand::Start},
        HoverCase{"right, hovered: Left set, Top alone", At(ScreenWidth - 4, 300), true, Unchanged, ScreenWidth - W,
                  TimerCommand::Stop},
        HoverCase{"right, not hovered: no move", At(ScreenWidth - W, 300), false, Unchanged, Unchanged,
                  TimerCommand::Start},
        HoverCase{"beyond the primary display, hovered", At(ScreenWidth + 500, 300), true, Unchanged, ScreenWidth - W,
                  TimerCommand::Stop}));

// ---- hide tick and Show command ----------------------------------------

// A window and the moves expected of it.
struct MovesCase {
    const char *what;
    WindowBox window;
    std::optional<int> newTop;
    std::optional<int> newLeft;
};

class HideTickTable : public ::testing::TestWithParam<MovesCase> {};

TEST_P(HideTickTable, GivesTheHiddenPosition)
{
    const MovesCase &c = GetParam();
    const WindowMoves moves = HideTick(c.window, Screen);
    EXPECT_EQ(moves.NewTop, c.newTop) << c.what;
    EXPECT_EQ(moves.NewLeft, c.newLeft) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, HideTickTable,
    ::testing::Values(
        MovesCase{"top 0 hides upward", At(500, 0), 3 - H, Unchanged},
        MovesCase{"top 20 hides upward", At(500, 20), 3 - H, Unchanged},
        MovesCase{"already hidden: reapplied", At(500, 3 - H), 3 - H, Unchanged},
        MovesCase{"top 21 away from the right does nothing", At(500, 21), Unchanged, Unchanged},
        MovesCase{"right-docked with top 10 hides upward", At(ScreenWidth - W, 10), 3 - H, Unchanged},
        MovesCase{"upward, sticking out right: pulled in", At(ScreenWidth - 4, 10), 3 - H, ScreenWidth - W},
        MovesCase{"upward, right edge one past: pulled in", At(ScreenWidth - W + 1, 0), 3 - H, ScreenWidth - W},
        MovesCase{"upward, right edge exactly at the screen edge", At(ScreenWidth - W, 0), 3 - H, Unchanged},
        MovesCase{"right-docked below 20 hides right", At(ScreenWidth - W, 300), Unchanged, ScreenWidth - 4},
        MovesCase{"right edge 20 short hides right", At(ScreenWidth - W - 20, 300), Unchanged, ScreenWidth - 4},
        MovesCase{"right edge 21 short does nothing", At(ScreenWidth - W - 21, 300), Unchanged, Unchanged},
        MovesCase{"hidden at the right: reapplied", At(ScreenWidth - 4, 300), Unchanged, ScreenWidth - 4}));

class ShowCommandTable : public ::testing::TestWithParam<MovesCase> {};

TEST_P(ShowCommandTable, CorrectsPositionsOffTheScreen)
{
    const MovesCase &c = GetParam();
    const WindowMoves moves = ShowCommandMoves(c.window, ScreenRect);
    EXPECT_EQ(moves.NewTop, c.newTop) << c.what;
    EXPECT_EQ(moves.NewLeft, c.newLeft) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ShowCommandTable,
    ::testing::Values(MovesCase{"in view: nothing", At(500, 300), Unchanged, Unchanged},
                      MovesCase{"hidden at the top", At(500, 3 - H), 2, Unchanged},
                      MovesCase{"top -1", At(500, -1), 2, Unchanged},
                      MovesCase{"top 0 is left alone", At(500, 0), Unchanged, Unchanged},
                      MovesCase{"top at the screen height: brought up until the whole window shows",
                                At(500, ScreenHeight), ScreenHeight - H, Unchanged},
                      MovesCase{"top below the screen", At(500, ScreenHeight + 1), 2, Unchanged},
                      MovesCase{"hidden at the right", At(ScreenWidth - 4, 300), Unchanged, ScreenWidth - W - 20},
                      MovesCase{"left at ScreenWidth - 10: brought in until the whole window shows",
                                At(ScreenWidth - 10, 300), Unchanged, ScreenWidth - W},
                      MovesCase{"partly past the right edge", At(ScreenWidth - W + 1, 300), Unchanged, ScreenWidth - W},
                      MovesCase{"far left of the screen", At(-100000, 300), Unchanged, 0},
                      MovesCase{"far left and far above", At(-32767, -32767), 2, 0},
                      MovesCase{"partly below the bottom", At(500, ScreenHeight - 100), ScreenHeight - H, Unchanged},
                      MovesCase{"left at ScreenWidth - 9", At(ScreenWidth - 9, 300), Unchanged, ScreenWidth - W - 20},
                      MovesCase{"hidden at both", At(ScreenWidth - 4, 3 - H), 2, ScreenWidth - W - 20}));

// ---- a saved place the pointer can reach -------------------------------

TEST(ReachableOnScreen, KeepsEveryPlaceWithAPartOnTheScreenAndNoOther)
{
    struct Case {
        const char *what;
        WindowBox window;
        bool reachable;
    };
    const Case cases[] = {
        {"in view", At(500, 300), true},
        {"hidden at the top: a 3-pixel strip", At(500, 3 - H), true},
        {"hidden at the right: a 4-pixel strip", At(ScreenWidth - 4, 300), true},
        {"one column at the left edge", At(1 - W, 300), true},
        {"just left of the screen", At(-W, 300), false},
        {"far left", At(-100000, 300), false},
        {"just above the screen", At(500, -H), false},
        {"right of the screen", At(ScreenWidth, 300), false},
        {"below the screen", At(500, ScreenHeight), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReachableOnScreen(c.window, {ScreenRect}), c.reachable) << c.what;
}

// ---- several monitors -----------------------------------------------------

// Two 1920 x 1080 monitors side by side, LEFT primary; LOWER stands right
// of LEFT but 700 rows further down, BELOW under LEFT.
const QRect Left(0, 0, 1920, 1080);
const QRect Right(1920, 0, 1920, 1080);
const QRect Lower(1920, 700, 1920, 1080);
const QRect Below(0, 1080, 1920, 1080);

MonitorLayout On(const WindowBox &window, std::vector<QRect> monitors)
{
    return LayoutFor(window, monitors, monitors.front());
}

TEST(MonitorOf, IsTheMonitorWithTheMostOfTheWindowElseTheNearest)
{
    struct Case {
        const char *what;
        WindowBox window;
        QRect expected;
    };
    const Case cases[] = {
        {"wholly on the right monitor", At(2500, 300), Right},
        {"across the inner edge, more on the left", At(1800, 300), Left},
        {"across the inner edge, more on the right", At(1850, 300), Right},
        {"hidden at the top of the right monitor: its strip", At(2500, 3 - H), Right},
        {"hidden at the right of the right monitor: its strip", At(3840 - 4, 300), Right},
        {"off both, beyond the right one", At(5000, 300), Right},
        {"off both, left of the left one", At(-5000, 300), Left},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MonitorOf(c.window, {Left, Right}, Left), c.expected) << c.what;
    EXPECT_EQ(MonitorOf(At(500, 300), {}, Right), Right) << "no monitors: the primary";
}

struct MonitorsCase {
    const char *what;
    WindowBox window;
    std::vector<QRect> monitors;
    DockEdge edge;
    std::optional<int> hideTop;
    std::optional<int> hideLeft;
    std::optional<int> hoverTop;
    std::optional<int> hoverLeft;
};

void PrintTo(const MonitorsCase &c, std::ostream *out)
{
    *out << c.what;
}

class SeveralMonitorsTable : public ::testing::TestWithParam<MonitorsCase> {};

// The edge, the hide tick's moves and the hovered tick's moves at once: a
// window floating at an inner edge gets none of them.
TEST_P(SeveralMonitorsTable, DocksAndHidesAtOuterEdgesOnly)
{
    const MonitorsCase &c = GetParam();
    const MonitorLayout layout = On(c.window, c.monitors);
    EXPECT_EQ(DockEdgeOf(c.window, layout), c.edge) << c.what;
    const WindowMoves hide = HideTick(c.window, layout);
    EXPECT_EQ(hide.NewTop, c.hideTop) << c.what;
    EXPECT_EQ(hide.NewLeft, c.hideLeft) << c.what;
    const TickResult hover = HoverTick(c.window, layout, true);
    EXPECT_EQ(hover.Moves.NewTop, c.hoverTop) << c.what;
    EXPECT_EQ(hover.Moves.NewLeft, c.hoverLeft) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SeveralMonitorsTable,
    ::testing::Values(
        MonitorsCase{"right edge of the left monitor is inner: floats",
                     At(1920 - W, 300),
                     {Left, Right},
                     DockEdge::None,
                     Unchanged,
                     Unchanged,
                     Unchanged,
                     Unchanged},
        MonitorsCase{"20 short of the inner edge: no hide",
                     At(1920 - W - 20, 300),
                     {Left, Right},
                     DockEdge::None,
                     Unchanged,
                     Unchanged,
                     Unchanged,
                     Unchanged},
        MonitorsCase{"across the inner edge: floats",
                     At(1800, 300),
                     {Left, Right},
                     DockEdge::None,
                     Unchanged,
                     Unchanged,
                     Unchanged,
                     Unchanged},
        MonitorsCase{"outer right edge of the right monitor",
                     At(3840 - W, 300),
                     {Left, Right},
                     DockEdge::Right,
                     Unchanged,
                     3840 - 4,
                     Unchanged,
                     3840 - W},
        MonitorsCase{"hidden at the outer right edge, strip touched",
                     At(3840 - 4, 300),
                     {Left, Right},
                     DockEdge::Right,
                     Unchanged,
                     3840 - 4,
                     Unchanged,
                     3840 - W},
        MonitorsCase{
            "top of the right monitor", At(2500, 0), {Left, Right}, DockEdge::Top, 3 - H, Unchanged, 0, Unchanged},
        MonitorsCase{"top of the left monitor across the inner edge: not pulled in",
                     At(1800, 0),
                     {Left, Right},
                     DockEdge::Top,
                     3 - H,
                     Unchanged,
                     0,
                     Unchanged},
        MonitorsCase{"top-right corner of the right monitor: pulled in",
                     At(3840 - W + 1, 0),
                     {Left, Right},
                     DockEdge::Top,
                     3 - H,
                     3840 - W,
                     0,
                     Unchanged},
        MonitorsCase{"right neighbour starts below the window's rows: outer",
                     At(1920 - W, 5),
                     {Left, Lower},
                     DockEdge::Right,
                     3 - H,
                     Unchanged,
                     Unchanged,
                     1920 - W},
        MonitorsCase{"right neighbour beside the window's lower rows: inner",
                     At(1920 - W, 300),
                     {Left, Lower},
                     DockEdge::None,
                     Unchanged,
                     Unchanged,
                     Unchanged,
                     Unchanged},
        MonitorsCase{"top of the lower monitor is inner where another lies above",
                     At(500, 1080),
                     {Left, Below},
                     DockEdge::None,
                     Unchanged,
                     Unchanged,
                     Unchanged,
                     Unchanged},
        MonitorsCase{"top of the lower monitor, outer right of its neighbour",
                     At(3000, 700),
                     {Left, Lower},
                     DockEdge::Top,
                     700 + 3 - H,
                     Unchanged,
                     700,
                     Unchanged},
        MonitorsCase{"a scaled neighbour with a logical gap before it still counts",
                     At(960 - W, 300),
                     {QRect(0, 0, 960, 540), QRect(1920, 0, 960, 540)},
                     DockEdge::None,
                     Unchanged,
                     Unchanged,
                     Unchanged,
                     Unchanged},
        MonitorsCase{"monitor left of the primary: its right edge is inner",
                     At(-W, 300),
                     {Left, QRect(-1920, 0, 1920, 1080)},
                     DockEdge::None,
                     Unchanged,
                     Unchanged,
                     Unchanged,
                     Unchanged}));

TEST(ShowCommandMoves, BringsTheWindowOntoItsOwnMonitor)
{
    EXPECT_EQ(ShowCommandMoves(At(3840 - 4, 300), Right).NewLeft, 3840 - W - 20) << "hidden at the right";
    EXPECT_EQ(ShowCommandMoves(At(2500, 700 + 3 - H), Lower).NewTop, 702) << "hidden at the top of a lower monitor";
    EXPECT_EQ(ShowCommandMoves(At(2500, 300), Left).NewLeft, 1920 - W - 20) << "left behind when its monitor went away";
}

// A monitor that changes size in place (a new resolution or scale: 1920 by
// 1080 logical pixels become 960 by 540 at scale 2, 1280 by 720 at 1.5)
// keeps a docked window at its edge, hidden or in view as it was.
TEST(KeepAtEdgeMoves, KeepsADockedWindowAtItsEdgeOfAMonitorThatChangedSize)
{
    struct Case {
        const char *what;
        WindowBox window;
        MonitorLayout before;
        std::vector<QRect> now;
        std::optional<int> top;
        std::optional<int> left;
    };
    const QRect half(0, 0, 960, 540);
    const QRect wider(0, 0, 2560, 1440);
    const auto at = [&](int left, int top) { return WindowBox{left, top, W, 300}; };
    const std::vector<Case> cases{
        {"hidden at the right", at(1920 - 4, 100), Screen, {half}, Unchanged, 960 - 4},
        {"in view at the right", at(1920 - W, 100), Screen, {half}, Unchanged, 960 - W},
        {"hidden at the right, below the smaller bottom", at(1920 - 4, 700), Screen, {half}, 540 - 300, 960 - 4},
        {"hidden at the right of a larger monitor", at(1920 - 4, 100), Screen, {wider}, Unchanged, 2560 - 4},
        {"hidden at the top", at(800, 3 - 300), Screen, {half}, Unchanged, 960 - W},
        {"in view at the top, inside the smaller width", at(300, 0), Screen, {half}, Unchanged, Unchanged},
        {"hidden at the top of the right monitor",
         WindowBox{3500, 3 - 300, W, 300},
         LayoutFor(WindowBox{3500, 3 - 300, W, 300}, {Left, Right}, Left),
         {Left, QRect(1920, 0, 1280, 720)},
         Unchanged,
         1920 + 1280 - W},
        {"floating", at(800, 100), Screen, {half}, Unchanged, Unchanged},
        {"its monitor unchanged", at(1920 - 4, 100), Screen, {ScreenRect}, Unchanged, Unchanged},
        {"its monitor gone (another corner)",
         at(1920 - 4, 100),
         Screen,
         {QRect(1920, 0, 960, 540)},
         Unchanged,
         Unchanged},
    };
    for (const Case &c : cases) {
        const WindowMoves moves = KeepAtEdgeMoves(c.window, c.before, c.now);
        EXPECT_EQ(moves.NewTop, c.top) << c.what;
        EXPECT_EQ(moves.NewLeft, c.left) << c.what;
    }
}

TEST(ReachableOnScreen, CountsEveryMonitor)
{
    EXPECT_TRUE(ReachableOnScreen(At(2500, 300), {Left, Right}));
    EXPECT_FALSE(ReachableOnScreen(At(2500, 300), {Left})) << "its monitor gone";
    EXPECT_FALSE(ReachableOnScreen(At(500, 300), {Right, Lower})) << "in the gap left of two monitors";
    EXPECT_TRUE(ReachableOnScreen(At(3840 - 4, 300), {Left, Right})) << "hidden strip on the second";
}

// ---- scale -------------------------------------------------------------------

// At every scale the rules run in logical pixels; the hidden places keep at
// least 3 device pixels of the window on the monitor, and device positions
// read back convert to the logical ones asked for.
TEST(Scale, TheHiddenStripStaysOnTheMonitorInDevicePixels)
{
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (const int height : {H, 600, 900}) {
            const std::vector<ScaledMonitor> monitors{{QRect(0, 0, 1920, 1080), ratio}};
            const QRect device = DeviceRect(monitors.front());
            const int deviceWidth = qRound(W * ratio);
            const int deviceHeight = qRound(height * ratio);
            const WindowBox docked{800, 0, W, height};
            const MonitorLayout layout = SingleMonitor(1920, 1080);

            const int hiddenTop = *HideTick(docked, layout).NewTop;
            const QPoint topHidden = ToDevicePixels(QPoint(800, hiddenTop), monitors);
            EXPECT_GE(topHidden.y() + deviceHeight - device.y(), 3) << ratio << " top strip, height " << height;
            EXPECT_EQ(ToLogicalPixels(topHidden, monitors), QPoint(800, hiddenTop)) << ratio;

            const WindowBox rightDocked{1920 - W, 300, W, height};
            const int hiddenLeft = *HideTick(rightDocked, layout).NewLeft;
            const QPoint rightHidden = ToDevicePixels(QPoint(hiddenLeft, 300), monitors);
            const int strip = device.x() + device.width() - rightHidden.x();
            EXPECT_GE(strip, 3) << ratio << " right strip";
            EXPECT_LT(strip, deviceWidth) << ratio << " hidden, not in view";
            EXPECT_EQ(ToLogicalPixels(rightHidden, monitors), QPoint(hiddenLeft, 300)) << ratio;
        }
    }
}

TEST(Scale, ConvertsThroughTheMonitorThatHoldsThePoint)
{
    // The toolkit keeps each monitor's corner and scales from it: at 2 the
    // second of two 1920-pixel-wide device monitors starts at logical 1920
    // and is 960 wide.
    const std::vector<ScaledMonitor> monitors{{QRect(0, 0, 960, 540), 2.0}, {QRect(1920, 0, 960, 540), 2.0}};
    EXPECT_EQ(ToDevicePixels(QPoint(100, 50), monitors), QPoint(200, 100));
    EXPECT_EQ(ToDevicePixels(QPoint(2000, 50), monitors), QPoint(2080, 100));
    EXPECT_EQ(ToLogicalPixels(QPoint(2080, 100), monitors), QPoint(2000, 50));
    EXPECT_EQ(ToLogicalPixels(QPoint(3839, 1079), monitors), QPoint(2880, 540)) << "qRound of 2879.5, 539.5";
    EXPECT_EQ(ToLogicalPixels(QRect(0, 0, 1920, 1056), monitors), QRect(0, 0, 960, 528)) << "a work area";
    EXPECT_EQ(ToDevicePixels(QPoint(7, 9), {}), QPoint(7, 9)) << "no monitors: unchanged";
    EXPECT_EQ(LogicalPixelAt(QPoint(3839, 1079), monitors), QPoint(2879, 539))
        << "the last device pixel lies in the last logical one, not past the monitor";
    EXPECT_EQ(LogicalPixelAt(QPoint(1, 1), {{QRect(0, 0, 1280, 720), 1.5}}), QPoint(0, 0));
}

// A hide tick still moves a window in view at an edge, not one in its
// hidden place or a floating one; moves to where the window stands change
// nothing.
TEST(HideTickMoves, OnlyWhileTheWindowIsNotYetHidden)
{
    const MonitorLayout layout = SingleMonitor(1920, 1080);
    EXPECT_TRUE(HideTickMoves(WindowBox{800, 0, 174, 600}, layout)) << "in view at the top";
    EXPECT_FALSE(HideTickMoves(WindowBox{800, -597, 174, 600}, layout)) << "hidden at the top";
    EXPECT_FALSE(HideTickMoves(WindowBox{800, 300, 174, 600}, layout)) << "floating";

    const WindowBox window{800, 40, 174, 600};
    EXPECT_FALSE(ChangesPlace(window, WindowMoves{}));
    EXPECT_FALSE(ChangesPlace(window, WindowMoves{40, 800}));
    EXPECT_TRUE(ChangesPlace(window, WindowMoves{41, std::nullopt}));
    EXPECT_TRUE(ChangesPlace(window, WindowMoves{std::nullopt, 799}));
}

TEST(InHiddenPlace, OnlyTheStripAtADockEdge)
{
    const MonitorLayout layout = SingleMonitor(1920, 1080);
    EXPECT_TRUE(InHiddenPlace(WindowBox{800, -597, 174, 600}, layout)) << "hidden at the top";
    EXPECT_TRUE(InHiddenPlace(WindowBox{1916, 300, 174, 600}, layout)) << "hidden at the right";
    EXPECT_FALSE(InHiddenPlace(WindowBox{800, 0, 174, 600}, layout)) << "in view at the top";
    EXPECT_FALSE(InHiddenPlace(WindowBox{1746, 300, 174, 600}, layout)) << "in view at the right";
    EXPECT_FALSE(InHiddenPlace(WindowBox{800, 300, 174, 600}, layout)) << "floating";
    EXPECT_FALSE(InHiddenPlace(WindowBox{5000, 300, 174, 600}, layout)) << "off the monitor";
}

} // namespace
} // namespace tavrin
