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

} // namespace tavrin
