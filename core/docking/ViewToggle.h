#pragma once

// The toggle of the global shortcut (and of `tavrin --toggle`) as a
// decision over plain facts: a window out of view (hidden to the tray, or
// in its hidden place at a screen edge) or without the keyboard is brought
// into view; a window in view with the keyboard goes back where it came
// from: to the tray when it came from there, else to its hidden place when
// it is docked at an edge, else to the tray. A window docked at an edge is
// brought to its docked place there (BringMoves).

#include "docking/Docking.h"

namespace tavrin {

// Where the window was before it was last brought into view.
enum class ViewOrigin { View, Edge, Tray };

enum class ToggleAction { Bring, HideAtEdge, HideToTray, Nothing };

struct ViewState {
    bool shown = false;   // on the screen, not hidden to the tray
    bool focused = false; // holds the keyboard focus
    WindowBox box;
    MonitorLayout layout; // the monitors, the window's own first
    bool trayAvailable = false;
    ViewOrigin origin = ViewOrigin::View;
};

// A docked window standing in its hidden place (the hide tick would not
// move it).
bool HiddenAtEdge(const WindowBox &window, const MonitorLayout &layout);

// Where a window is now, as the origin of bringing it into view.
ViewOrigin OriginOf(bool shown, const WindowBox &window, const MonitorLayout &layout);

ToggleAction ToggleActionFor(const ViewState &state);

// Where the toggle brings the window into view. A window docked at an edge
// (in its hidden place there, also when it went to the tray from there)
// comes to its docked place at that edge, where a touch of its strip
// brings it, so that it stays docked and the second press sends it back
// to its hidden place. Any other window comes as the tray's Show command
// places it (ShowCommandMoves), which at the right edge would leave it
// floating short of the edge.
WindowMoves BringMoves(const WindowBox &window, const MonitorLayout &layout);

} // namespace tavrin
