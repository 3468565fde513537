#pragma once

// Docking at the top and right screen edges: two 100 ms timers apply the
// docking rules (docking/Docking.h). The hover timer runs while the window
// is docked (or may have just become docked) and slides a hidden window back
// into view when the pointer touches it; the hide timer moves a docked
// window to its hidden place once the pointer has left. Neither runs for a
// floating window or for a window in its hidden place with the pointer
// away: the window resumes the ticks whenever it moves, the screen changes
// or the pointer comes over it (its strip on the screen edge included), and
// the first look then comes at once. A drag over the window touches it as
// the pointer does (docking/DragTouch.h). Every move goes through the
// DockDesktop.

#include "docking/Docking.h"
#include "docking/DragTouch.h"

#include <QObject>

#include <functional>
#include <optional>

class QTimer;

namespace tavrin {

class DockDesktop;

class DockController : public QObject {
    Q_OBJECT

public:
    static constexpr int TickMs = DockTimerIntervalMs;

    explicit DockController(DockDesktop &desktop, QObject *parent = nullptr);

    // Runs each tick; the window passes its error-box guard here.
    std::function<void(const std::function<void()> &tick)> Guard = [](const std::function<void()> &tick) { tick(); };
    // After a move that took the window out of its hidden place (the
    // pointer came by, the Show or the shortcut's command): it is in view.
    std::function<void()> OnCameOutOfHiding;

    // Starts the hover timer (at start-up and whenever the pointer comes
    // over the window).
    void ResumeDocking();
    // The pointer left the window, told by a window system whose leaves are
    // exact (Wayland): a running hover timer looks at once and keeps its
    // pace from then, so a docked window's hide delay starts now.
    void PointerLeft();
    // The window moved or the screen changed: the ticks resume, unless the
    // Show command holds them until the pointer comes by.
    void WindowMoved();
    // A monitor came, went or changed: a window docked at a monitor that
    // changed size in place (a new resolution or scale) stays at that edge
    // (KeepAtEdgeMoves), a window left off every monitor is brought onto
    // the nearest one the way the Show command places it, and the ticks
    // resume.
    void MonitorsChanged();
    // The tray's Show command: brings a hidden window back to its docked
    // place and stops both timers until the pointer comes by again.
    void ShowCommand();
    // The shortcut's way in: the window comes where BringMoves puts it (a
    // docked window to its docked place at its edge), and the timers are
    // held as after the Show command until the pointer comes by.
    void BringCommand();
    // The shortcut's way back: a docked window goes to its hidden place
    // (as the hide tick would move it) at once, and the ticks take over
    // again, so the pointer brings it back as ever.
    void HideCommand();
    // A drag entered the window (or its stand-in), left it or was dropped
    // on it: a drag that enters touches the window as the pointer coming
    // over it does, one that leaves or ends lets go as the pointer leaving
    // does (docking/DragTouch.h).
    void OnDrag(DragEvent event);
    void Stop();

    void OnHoverTick();
    void OnHideTick();

    bool HoverTimerActive() const;
    bool HideTimerActive() const;
    bool DragOver() const { return drag_.DragOver(); }

private:
    // (Re)starts the hover timer and looks once as soon as control returns
    // to the event loop; the ticks keep their pace from then.
    void LookNow();
    WindowBox Box() const;
    // The monitors as they are now, for the window; kept as the last seen
    // (seen_), which a change of the monitors is measured against.
    MonitorLayout Layout(const WindowBox &window);
    void Apply(const WindowBox &window, const WindowMoves &moves);
    // Applies the moves and holds both timers until the pointer comes by.
    void ApplyAndHold(const WindowBox &window, const WindowMoves &moves);

    DockDesktop &desktop_;
    QTimer *hoverTimer_;
    QTimer *hideTimer_;
    bool heldByShow_ = false;
    DragTouch drag_;
    std::optional<MonitorLayout> seen_;
};

} // namespace tavrin
