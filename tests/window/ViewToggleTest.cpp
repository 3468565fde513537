// The toggle of the global shortcut: which windows it brings into view and
// where it sends a window in view with the keyboard.

#include "docking/ScreenUnits.h"
#include "docking/ViewToggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tavrin {
namespace {

constexpr int kScreenWidth = 1920;
const MonitorLayout kScreen = SingleMonitor(kScreenWidth, 1080);
const WindowBox kHiddenTop{800, 3 - 673, 174, 673};
const WindowBox kShownTop{800, 2, 174, 673};
const WindowBox kHiddenRight{kScreenWidth - 4, 300, 174, 673};
const WindowBox kShownRight{kScreenWidth - 174, 300, 174, 673};
const WindowBox kFloating{800, 300, 174, 673};

TEST(ViewToggle, AWindowIsHiddenAtAnEdgeOnlyInItsHiddenPlace)
{
    EXPECT_TRUE(HiddenAtEdge(kHiddenTop, kScreen));
    EXPECT_TRUE(HiddenAtEdge(kHiddenRight, kScreen));
    EXPECT_FALSE(HiddenAtEdge(kShownTop, kScreen));
    EXPECT_FALSE(HiddenAtEdge(kShownRight, kScreen));
    EXPECT_FALSE(HiddenAtEdge(kFloating, kScreen));
    EXPECT_FALSE(HiddenAtEdge(WindowBox{800, -100, 174, 673}, kScreen)) << "half out, not in its place";

    EXPECT_EQ(OriginOf(false, kFloating, kScreen), ViewOrigin::Tray);
    EXPECT_EQ(OriginOf(true, kHiddenTop, kScreen), ViewOrigin::Edge);
    EXPECT_EQ(OriginOf(true, kShownTop, kScreen), ViewOrigin::View);
}

TEST(ViewToggle, OutOfViewOrWithoutTheKeyboardItComesElseItGoesBackWhereItCameFrom)
{
    struct Case {
        const char *what;
        ViewState state;
        ToggleAction action;
    };
    const auto state = [](bool shown, bool focused, WindowBox box, bool tray, ViewOrigin origin) {
        return ViewState{shown, focused, box, kScreen, tray, origin};
    };
    const std::vector<Case> cases{
        {"hidden to the tray", state(false, false, kShownTop, true, ViewOrigin::View), ToggleAction::Bring},
        {"hidden at the top", state(true, false, kHiddenTop, true, ViewOrigin::View), ToggleAction::Bring},
        {"hidden at the top, the keyboard still on it", state(true, true, kHiddenTop, true, ViewOrigin::Edge),
         ToggleAction::Bring},
        {"hidden at the right", state(true, false, kHiddenRight, false, ViewOrigin::View), ToggleAction::Bring},
        {"in view, another window has the keyboard", state(true, false, kFloating, true, ViewOrigin::Tray),
         ToggleAction::Bring},
        {"from the top edge", state(true, true, kShownTop, true, ViewOrigin::Edge), ToggleAction::HideAtEdge},
        {"from the right edge", state(true, true, kShownRight, true, ViewOrigin::Edge), ToggleAction::HideAtEdge},
        {"docked, from the tray", state(true, true, kShownTop, true, ViewOrigin::Tray), ToggleAction::HideToTray},
        {"docked, from the tray, the tray gone", state(true, true, kShownTop, false, ViewOrigin::Tray),
         ToggleAction::HideAtEdge},
        {"floating, from the tray", state(true, true, kFloating, true, ViewOrigin::Tray), ToggleAction::HideToTray},
        {"floating, always in view", state(true, true, kFloating, true, ViewOrigin::View), ToggleAction::HideToTray},
        {"floating, no tray to go to", state(true, true, kFloating, false, ViewOrigin::Tray), ToggleAction::Nothing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToggleActionFor(c.state), c.action);
    }
}

// Where the toggle brings a window, beside where the tray's Show puts it.
// A window hidden at an edge comes to its docked place there, which in
// device pixels meets the monitor's edge at every scale; the second press
// (the hide tick's move) sends it back to the very place it came from. The
// tray's Show keeps its own placement: at the right edge 20 pixels short,
// floating.
TEST(ViewToggle, TheToggleBringsAWindowHiddenAtAnEdgeToItsDockedPlaceThere)
{
    // Two monitors side by side; at scale 1.5 each keeps its corner in
    // device pixels and is two thirds as big in logical ones.
    const std::vector<ScaledMonitor> one{{QRect(0, 0, 1920, 1080), 1.0}};
    const std::vector<ScaledMonitor> two{{QRect(0, 0, 1920, 1080), 1.0}, {QRect(1920, 0, 1920, 1080), 1.0}};
    const std::vector<ScaledMonitor> scaled{{QRect(0, 0, 1280, 720), 1.5}, {QRect(1920, 0, 1280, 720), 1.5}};
    constexpr int W = 174;
    constexpr int H = 673;
    constexpr int h = 600; // fits the scaled monitors
    struct Case {
        const char *what;
        std::vector<ScaledMonitor> monitors;
        WindowBox window;
        QPoint brought;
        DockEdge edge; // of the brought window
        QPoint shown;  // by the tray's Show
    };
    const std::vector<Case> cases{
        {"hidden at the top", one, {800, 3 - H, W, H}, {800, 0}, DockEdge::Top, {800, 2}},
        {"hidden at the right", one, {1920 - 4, 300, W, H}, {1920 - W, 300}, DockEdge::Right, {1920 - W - 20, 300}},
        {"hidden at the top, in the top right corner",
         one,
         {1920 - W, 3 - H, W, H},
         {1920 - W, 0},
         DockEdge::Top,
         {1920 - W, 2}},
        {"hidden at the right, its bottom below the monitor",
         one,
         {1920 - 4, 700, W, H},
         {1920 - W, 1080 - H},
         DockEdge::Right,
         {1920 - W - 20, 1080 - H}},
        {"hidden at the right edge of the second monitor",
         two,
         {3840 - 4, 300, W, H},
         {3840 - W, 300},
         DockEdge::Right,
         {3840 - W - 20, 300}},
        {"hidden at the top of the second monitor", two, {2500, 3 - H, W, H}, {2500, 0}, DockEdge::Top, {2500, 2}},
        {"scale 1.5: hidden at the right",
         {scaled.front()},
         {1280 - 4, 50, W, h},
         {1280 - W, 50},
         DockEdge::Right,
         {1280 - W - 20, 50}},
        {"scale 1.5: hidden at the top", {scaled.front()}, {500, 3 - h, W, h}, {500, 0}, DockEdge::Top, {500, 2}},
        {"scale 1.5: hidden at the right edge of the second monitor",
         scaled,
         {3200 - 4, 50, W, h},
         {3200 - W, 50},
         DockEdge::Right,
         {3200 - W - 20, 50}},
        {"floating at the inner edge between two monitors: as the tray's Show",
         two,
         {1920 - W, 300, W, H},
         {1920 - W, 300},
         DockEdge::None,
         {1920 - W, 300}},
        {"floating above the inner edge, scale 1.5",
         scaled,
         {1280 - W, 50, W, h},
         {1280 - W, 50},
         DockEdge::None,
         {1280 - W, 50}},
        {"floating in the middle", one, {800, 300, W, H}, {800, 300}, DockEdge::None, {800, 300}},
    };
    const auto placed = [](WindowBox window, const WindowMoves &moves) {
        window.Top = moves.NewTop.value_or(window.Top);
        window.Left = moves.NewLeft.value_or(window.Left);
        return window;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QRect> logical;
        for (const ScaledMonitor &monitor : c.monitors)
            logical.push_back(monitor.Logical);
        const MonitorLayout layout = LayoutFor(c.window, logical, logical.front());

        const WindowBox brought = placed(c.window, BringMoves(c.window, layout));
        EXPECT_EQ(QPoint(brought.Left, brought.Top), c.brought);
        const MonitorLayout broughtLayout = LayoutFor(brought, logical, logical.front());
        EXPECT_EQ(DockEdgeOf(brought, broughtLayout), c.edge);
        EXPECT_TRUE(broughtLayout.Monitor.contains(QRect(brought.Left, brought.Top, brought.Width, brought.Height)))
            << "wholly in view";
        const WindowBox shown = placed(c.window, ShowCommandMoves(c.window, layout.Monitor));
        EXPECT_EQ(QPoint(shown.Left, shown.Top), c.shown) << "the tray's Show";

        // In device pixels the docked window meets the monitor's edge.
        const ScaledMonitor &monitor = *std::find_if(c.monitors.begin(), c.monitors.end(), [&](const ScaledMonitor &m) {
            return m.Logical == broughtLayout.Monitor;
        });
        const QRect device = DeviceRect(monitor);
        const QPoint corner = ToDevicePixels(QPoint(brought.Left, brought.Top), c.monitors);
        if (c.edge == DockEdge::Top) {
            EXPECT_EQ(corner.y(), device.y());
        }
        if (c.edge == DockEdge::Right) {
            EXPECT_EQ(corner.x() + qRound(brought.Width * monitor.Ratio), device.x() + device.width());
        }

        // The second press: back to the hidden place at that edge (a
        // floating window stays).
        const WindowBox again = placed(brought, HideTick(brought, broughtLayout));
        const QPoint hiddenAgain = c.edge == DockEdge::Top     ? QPoint(c.brought.x(), c.window.Top)
                                   : c.edge == DockEdge::Right ? QPoint(c.window.Left, c.brought.y())
                                                               : c.brought;
        EXPECT_EQ(QPoint(again.Left, again.Top), hiddenAgain);
    }
}

} // namespace
} // namespace tavrin
