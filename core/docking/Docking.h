#pragma once

// Edge docking and auto-hide, as decisions over plain numbers: the window's
// position and size, the monitors of the desktop and whether the pointer is
// over the window. The caller reads those from the desktop, applies the
// moves (each through the snapping rule) and drives the two timers.
//
// All numbers are in one unit, the toolkit's logical pixels, whatever the
// scale of the screen; the caller converts where it reads or writes device
// pixels.
//
// The dock edges are those of the monitor the window stands on, and only
// its outer ones: a top edge where no monitor lies above that part of the
// edge, a right edge where no monitor lies to the right of that part of it.
// At an inner edge between two monitors the window floats.

#include <QRect>

#include <optional>
#include <vector>

namespace tavrin {

// The window's outer position and size in screen pixels.
struct WindowBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The monitors as the rules see them: the one the window stands on (see
// MonitorOf) and all of them, that one included.
struct MonitorLayout {
    QRect Monitor;
    std::vector<QRect> Monitors;
};

enum class DockEdge { None, Top, Right };

enum class TimerCommand { Keep, Start, Stop };

// Moves to apply, in this order: first Top, then Left. A missing value
// leaves that coordinate alone.
struct WindowMoves {
    std::optional<int> NewTop;
    std::optional<int> NewLeft;
};

// What a tick asks for: the moves, and what to do with the hide timer
// (hide timer).
struct TickResult {
    WindowMoves Moves;
    TimerCommand HideTimer = TimerCommand::Keep;
};

inline constexpr int TopDockLimit = 3;          // Top <= 3 is docked at the top
inline constexpr int HideUpwardLimit = 20;      // hide tick: Top <= 20 hides upward
inline constexpr int HideRightLimit = -20;      // hide tick: right overshoot >= -20 hides right
inline constexpr int TopStrip = 3;              // rows left on screen when hidden at the top
inline constexpr int RightStrip = 4;            // columns left on screen when hidden at the right
inline constexpr int DockTimerIntervalMs = 100; // interval of both timers

// The monitor the window stands on: the one that has the most of it; when
// none has any part of it, the nearest one; `primary` when the list is
// empty.
QRect MonitorOf(const WindowBox &window, const std::vector<QRect> &monitors, QRect primary);

// The layout for the window: its monitor (MonitorOf) and the list.
MonitorLayout LayoutFor(const WindowBox &window, const std::vector<QRect> &monitors, QRect primary);

// A layout of one monitor at (0, 0).
MonitorLayout SingleMonitor(int width, int height);

// The edge the window is docked at, derived from its position alone:
// Top when Top <= monitor top + 3 (above it included) and that top edge is
// outer, else Right when its right edge reaches or passes the monitor's
// right edge and that edge is outer, else None.
DockEdge DockEdgeOf(const WindowBox &window, const MonitorLayout &layout);

// The hover tick's first step: only a docked window needs the pointer
// read and the hit test.
bool HoverTickNeedsPointer(const WindowBox &window, const MonitorLayout &layout);

// The hover tick (hover timer). `hovered` is looked at only when the window is
// docked: then a hovered window is brought into view (Top = monitor top at
// the top edge, Left = monitor right - Width at the right edge) and the hide
// timer stopped; an unhovered one stays where it is and the hide timer
// starts. A floating window gets nothing.
TickResult HoverTick(const WindowBox &window, const MonitorLayout &layout, bool hovered);

// The hide tick (hide timer): the hidden position of the window. Never stops
// its own timer. Nothing hides at an inner edge.
WindowMoves HideTick(const WindowBox &window, const MonitorLayout &layout);

// Whether the moves put the window anywhere else than it stands.
bool ChangesPlace(const WindowBox &window, const WindowMoves &moves);
// Whether a hide tick would still move the window (false once it is in its
// hidden place, and for a floating window).
bool HideTickMoves(const WindowBox &window, const MonitorLayout &layout);

// Whether the window stands in its hidden place at a dock edge, only its
// strip on the screen: docked, and a hide tick would not move it.
bool InHiddenPlace(const WindowBox &window, const MonitorLayout &layout);

// The position corrections of the Show command on `monitor`: a window above
// or below it comes to 2 below its top, one past its right edge - 10 to 20
// pixels short of that edge; then whatever still lies off the monitor is
// brought onto it, so the whole window is in view (a window taller or
// wider than the monitor keeps its top or left edge on the monitor's).
WindowMoves ShowCommandMoves(const WindowBox &window, QRect monitor);

// When the monitor a window is docked at changes size in place (a new
// resolution or scale; its top-left corner stays where it was): the moves
// that keep the window at the same edge of it, as far out of hiding as it
// was (hidden stays hidden leaving its strip, in view stays in view), its
// other coordinate brought onto the monitor where the smaller monitor cuts
// it off. Nothing for a floating window, for a monitor that did not change
// or that is gone (no monitor now has its top-left corner).
WindowMoves KeepAtEdgeMoves(const WindowBox &window, const MonitorLayout &before, const std::vector<QRect> &monitors);

// Whether some part of the window lies on some monitor, so that the pointer
// can reach it. The hidden places at the top and right edges keep a strip
// on the monitor and are reachable; a saved place that is not is replaced
// by the default place at start-up, and a window left off every monitor
// when one goes away is brought onto another.
bool ReachableOnScreen(const WindowBox &window, const std::vector<QRect> &monitors);

} // namespace tavrin
