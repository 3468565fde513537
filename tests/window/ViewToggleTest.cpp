// The toggle of the global shortcut: which windows it brings into view and
// where it sends a window in view with the keyboard.

#include "docking/ViewToggle.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tavrin
