#pragma once

// Docking at the top and right screen edges: two 100 ms timers apply the
// docking rules (docking/Docking.h). The hover timer runs while the pointer
// may be over the window and slides a hidden window back into view; the
// hide timer moves a docked window to its hidden place once the pointer has
// left. Every move goes through the DockDesktop.

#include "docking/Docking.h"

#include <QObject>

#include <functional>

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

    // Starts the hover timer (at start-up and whenever the pointer moves
    // over the bar).
    void ResumeDocking();
    // The tray's Show command: brings a hidden window back to its docked
    // place and stops both timers until the pointer comes by again.
    void ShowCommand();
    void Stop();

    void OnHoverTick();
    void OnHideTick();

    bool HoverTimerActive() const;
    bool HideTimerActive() const;

private:
    WindowBox Box() const;
    void Apply(const WindowBox &window, const WindowMoves &moves);

    DockDesktop &desktop_;
    QTimer *hoverTimer_;
    QTimer *hideTimer_;
};

} // namespace tavrin
