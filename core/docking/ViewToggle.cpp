#include "docking/ViewToggle.h"

namespace tavrin {

bool HiddenAtEdge(const WindowBox &window, const MonitorLayout &layout)
{
    if (DockEdgeOf(window, layout) == DockEdge::None)
        return false;
    const WindowMoves moves = HideTick(window, layout);
    const bool movesTop = moves.NewTop && *moves.NewTop != window.Top;
    const bool movesLeft = moves.NewLeft && *moves.NewLeft != window.Left;
    return !movesTop && !movesLeft;
}

ViewOrigin OriginOf(bool shown, const WindowBox &window, const MonitorLayout &layout)
{
    if (!shown)
        return ViewOrigin::Tray;
    return HiddenAtEdge(window, layout) ? ViewOrigin::Edge : ViewOrigin::View;
}

ToggleAction ToggleActionFor(const ViewState &state)
{
    if (OriginOf(state.shown, state.box, state.layout) != ViewOrigin::View || !state.focused)
        return ToggleAction::Bring;
    if (state.origin == ViewOrigin::Tray && state.trayAvailable)
        return ToggleAction::HideToTray;
    if (DockEdgeOf(state.box, state.layout) != DockEdge::None)
        return ToggleAction::HideAtEdge;
    return state.trayAvailable ? ToggleAction::HideToTray : ToggleAction::Nothing;
}

} // namespace tavrin
