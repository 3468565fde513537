#pragma once

// The toggle of the global shortcut (and of `tavrin --toggle`) as a
// decision over plain facts: a window out of view (hidden to the tray, or
// in its hidden place at a screen edge) or without the keyboard is brought
// into view; a window in view with the keyboard goes back where it came
// from: to the tray when it came from there, else to its hidden place when
// it is docked at an edge, else to the tray.

#include "docking/Docking.h"

namespace tavrin {

// Where the window was before it was last brought into view.
enum class ViewOrigin { View, Edge, Tray };

enum class ToggleAction { Bring, HideAtEdge, HideToTray, Nothing };

struct ViewState {
    bool shown = false;   // mapped (not hidden to the tray)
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

} // namespace tavrin
