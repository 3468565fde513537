#include "docking/ViewToggle.h"

namespace tavrin {

bool HiddenAtEdge(const WindowBox &window, int screenWidth)
{
    if (DockEdgeOf(window, screenWidth) == DockEdge::None)
        return false;
    const WindowMoves moves = HideTick(window, screenWidth);
    const bool movesTop = moves.NewTop && *moves.NewTop != window.Top;
    const bool movesLeft = moves.NewLeft && *moves.NewLeft != window.Left;
    return !movesTop && !movesLeft;
}

ViewOrigin OriginOf(bool shown, const WindowBox &window, int screenWidth)
{
    if (!shown)
        return ViewOrigin::Tray;
    return HiddenAtEdge(window, screenWidth) ? ViewOrigin::Edge : ViewOrigin::View;
}

ToggleAction ToggleActionFor(const ViewState &state)
{
    if (OriginOf(state.shown, state.box, state.screenWidth) != ViewOrigin::View || !state.focused)
        return ToggleAction::Bring;
    if (state.origin == ViewOrigin::Tray && state.trayAvailable)
        return ToggleAction::HideToTray;
    if (DockEdgeOf(state.box, state.screenWidth) != DockEdge::None)
        return ToggleAction::HideAtEdge;
    return state.trayAvailable ? ToggleAction::HideToTray : ToggleAction::Nothing;
}

} // namespace tavrin
