#include "docking/Docking.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace tavrin {

namespace {

// The edges as the first pixel outside the rectangle (QRect::right() and
// bottom() are one short of that).
int RightOf(const QRect &r)
{
    return r.x() + r.width();
}

int BottomOf(const QRect &r)
{
    return r.y() + r.height();
}

// The moves that take the window to (left, top), leaving a coordinate it
// already has alone.
WindowMoves MovesTo(const WindowBox &window, int top, int left)
{
    WindowMoves moves;
    if (top != window.Top)
        moves.NewTop = top;
    if (left != window.Left)
        moves.NewLeft = left;
    return moves;
}

QRect RectOf(const WindowBox &window)
{
    return QRect(window.Left, window.Top, window.Width, window.Height);
}

// How far the window's right edge lies past the monitor's right edge
// (negative when short of it).
int RightOvershoot(const WindowBox &window, const QRect &monitor)
{
    return window.Left + window.Width - RightOf(monitor);
}

bool AnyMonitorMeets(const MonitorLayout &layout, const QRect &area)
{
    return std::any_of(layout.Monitors.begin(), layout.Monitors.end(),
                       [&](const QRect &monitor) { return monitor.intersects(area); });
}

// How far "above" and "to the right" reach. Scaled monitors keep their
// corners in logical pixels, so two monitors that touch in device pixels
// may have a gap between them in logical ones: a neighbour counts wherever
// it lies beyond the edge, not only when it touches it.
constexpr int Beyond = 1 << 24;

// Whether no monitor lies above the part of the monitor's top edge under
// the window's columns.
bool TopEdgeIsOuter(const WindowBox &window, const MonitorLayout &layout)
{
    const QRect &m = layout.Monitor;
    const int from = std::max(window.Left, m.x());
    const int to = std::min(window.Left + window.Width, RightOf(m));
    return to <= from || !AnyMonitorMeets(layout, QRect(from, m.y() - Beyond, to - from, Beyond));
}

// Whether no monitor lies right of the part of the monitor's right edge
// beside the window's rows.
bool RightEdgeIsOuter(const WindowBox &window, const MonitorLayout &layout)
{
    const QRect &m = layout.Monitor;
    const int from = std::max(window.Top, m.y());
    const int to = std::min(window.Top + window.Height, BottomOf(m));
    return to <= from || !AnyMonitorMeets(layout, QRect(RightOf(m), from, Beyond, to - from));
}

// Distance between two rectangles (0 when they meet), for the nearest
// monitor of a window off all of them.
long long Distance(const QRect &a, const QRect &b)
{
    const long long dx = std::max({0, a.x() - RightOf(b), b.x() - RightOf(a)});
    const long long dy = std::max({0, a.y() - BottomOf(b), b.y() - BottomOf(a)});
    return dx * dx + dy * dy;
}

} // namespace

QRect MonitorOf(const WindowBox &window, const std::vector<QRect> &monitors, QRect primary)
{
    const QRect box = RectOf(window);
    const QRect *best = nullptr;
    long long bestArea = 0;
    for (const QRect &monitor : monitors) {
        const QRect common = monitor.intersected(box);
        const long long area = static_cast<long long>(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = &monitor;
        }
    }
    if (best != nullptr)
        return *best;
    long long nearest = LLONG_MAX;
    for (const QRect &monitor : monitors) {
        const long long distance = Distance(monitor, box);
        if (distance < nearest) {
            nearest = distance;
            best = &monitor;
        }
    }
    return best != nullptr ? *best : primary;
}

MonitorLayout LayoutFor(const WindowBox &window, const std::vector<QRect> &monitors, QRect primary)
{
    MonitorLayout layout{MonitorOf(window, monitors, primary), monitors};
    if (layout.Monitors.empty())
        layout.Monitors.push_back(layout.Monitor);
    return layout;
}

MonitorLayout SingleMonitor(int width, int height)
{
    const QRect screen(0, 0, width, height);
    return MonitorLayout{screen, {screen}};
}

DockEdge DockEdgeOf(const WindowBox &window, const MonitorLayout &layout)
{
    const QRect &m = layout.Monitor;
    if (window.Top <= m.y() + TopDockLimit && TopEdgeIsOuter(window, layout))
        return DockEdge::Top;
    if (RightOvershoot(window, m) >= 0 && RightEdgeIsOuter(window, layout))
        return DockEdge::Right;
    return DockEdge::None;
}

bool HoverTickNeedsPointer(const WindowBox &window, const MonitorLayout &layout)
{
    return DockEdgeOf(window, layout) != DockEdge::None;
}

TickResult HoverTick(const WindowBox &window, const MonitorLayout &layout, bool hovered)
{
    TickResult result;
    const DockEdge edge = DockEdgeOf(window, layout);
    if (edge == DockEdge::None)
        return result;
    if (!hovered) {
        result.HideTimer = TimerCommand::Start;
        return result;
    }
    result.HideTimer = TimerCommand::Stop;
    if (edge == DockEdge::Top)
        result.Moves.NewTop = layout.Monitor.y();
    else
        result.Moves.NewLeft = RightOf(layout.Monitor) - window.Width;
    return result;
}

WindowMoves HideTick(const WindowBox &window, const MonitorLayout &layout)
{
    const QRect &m = layout.Monitor;
    WindowMoves moves;
    if (window.Top <= m.y() + HideUpwardLimit && TopEdgeIsOuter(window, layout)) {
        moves.NewTop = m.y() + TopStrip - window.Height;
        if (RightOvershoot(window, m) > 0 && RightEdgeIsOuter(window, layout))
            moves.NewLeft = RightOf(m) - window.Width;
        return moves;
    }
    if (RightOvershoot(window, m) >= HideRightLimit && RightEdgeIsOuter(window, layout))
        moves.NewLeft = RightOf(m) - RightStrip;
    return moves;
}

bool ChangesPlace(const WindowBox &window, const WindowMoves &moves)
{
    return (moves.NewTop && *moves.NewTop != window.Top) || (moves.NewLeft && *moves.NewLeft != window.Left);
}

bool HideTickMoves(const WindowBox &window, const MonitorLayout &layout)
{
    return ChangesPlace(window, HideTick(window, layout));
}

bool InHiddenPlace(const WindowBox &window, const MonitorLayout &layout)
{
    return DockEdgeOf(window, layout) != DockEdge::None && !HideTickMoves(window, layout);
}

WindowMoves ShowCommandMoves(const WindowBox &window, QRect monitor)
{
    const int right = RightOf(monitor);
    const int bottom = BottomOf(monitor);
    int top = window.Top;
    int left = window.Left;
    if (top < monitor.y() || top > bottom)
        top = monitor.y() + 2;
    if (left > right - 10)
        left = right - window.Width - 20;
    // Whatever the two rules leave off the monitor comes onto it: the Show
    // command never leaves the window where the pointer cannot reach it.
    top = std::clamp(top, monitor.y(), std::max(monitor.y(), bottom - window.Height));
    left = std::clamp(left, monitor.x(), std::max(monitor.x(), right - window.Width));
    return MovesTo(window, top, left);
}

WindowMoves KeepAtEdgeMoves(const WindowBox &window, const MonitorLayout &before, const std::vector<QRect> &monitors)
{
    const DockEdge edge = DockEdgeOf(window, before);
    if (edge == DockEdge::None)
        return {};
    const QRect &old = before.Monitor;
    const auto same = std::find_if(monitors.begin(), monitors.end(),
                                   [&](const QRect &monitor) { return monitor.topLeft() == old.topLeft(); });
    if (same == monitors.end() || *same == old)
        return {};
    const QRect now = *same;
    int top = window.Top;
    int left = window.Left;
    if (edge == DockEdge::Top) {
        top = now.y() + (window.Top - old.y());
        left = std::clamp(left, now.x(), std::max(now.x(), RightOf(now) - window.Width));
    } else {
        left = RightOf(now) + (window.Left - RightOf(old));
        top = std::clamp(top, now.y(), std::max(now.y(), BottomOf(now) - window.Height));
    }
    return MovesTo(window, top, left);
}

bool ReachableOnScreen(const WindowBox &window, const std::vector<QRect> &monitors)
{
    const QRect box = RectOf(window);
    return std::any_of(monitors.begin(), monitors.end(), [&](const QRect &monitor) { return monitor.intersects(box); });
}

} // namespace tavrin
