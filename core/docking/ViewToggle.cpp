#include "docking/ViewToggle.h"

namespace tavrin {

bool HiddenAtEdge(const WindowBox &window, const MonitorLayout &layout)
{
    return DockEdgeOf(window, layout) != DockEdge::None && !HideTickMoves(window, layout);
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

WindowMoves BringMoves(const WindowBox &window, const MonitorLayout &layout)
{
    if (DockEdgeOf(window, layout) == DockEdge::None)
        return ShowCommandMoves(window, layout.Monitor);
    // The docked place moves one coordinate only; whatever of the window
    // still lies off the monitor along the edge comes onto it as with the
    // Show command, which keeps the docked coordinate as it is.
    const WindowMoves docked = HoverTick(window, layout, true).Moves;
    WindowBox place = window;
    place.Top = docked.NewTop.value_or(window.Top);
    place.Left = docked.NewLeft.value_or(window.Left);
    const WindowMoves onto = ShowCommandMoves(place, layout.Monitor);
    place.Top = onto.NewTop.value_or(place.Top);
    place.Left = onto.NewLeft.value_or(place.Left);
    WindowMoves moves;
    if (place.Top != window.Top)
        moves.NewTop = place.Top;
    if (place.Left != window.Left)
        moves.NewLeft = place.Left;
    return moves;
}

} // namespace tavrin
