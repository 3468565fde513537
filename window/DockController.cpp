#include "DockController.h"

#include "DockDesktop.h"
#include "docking/ViewToggle.h"

#include <QTimer>

namespace tavrin {

DockController::DockController(DockDesktop &desktop, QObject *parent)
    : QObject(parent), desktop_(desktop), hoverTimer_(new QTimer(this)), hideTimer_(new QTimer(this))
{
    // The hide delay is a hover tick's wait plus the hide tick's, so within
    // two intervals; a coarse timer may fire up to 5 % late, which would
    // take it past them.
    hoverTimer_->setObjectName(QStringLiteral("hoverTimer"));
    hoverTimer_->setInterval(TickMs);
    hoverTimer_->setTimerType(Qt::PreciseTimer);
    hideTimer_->setObjectName(QStringLiteral("hideTimer"));
    hideTimer_->setInterval(TickMs);
    hideTimer_->setTimerType(Qt::PreciseTimer);
    connect(hoverTimer_, &QTimer::timeout, this, [this] { Guard([this] { OnHoverTick(); }); });
    connect(hideTimer_, &QTimer::timeout, this, [this] { Guard([this] { OnHideTick(); }); });
}

void DockController::ResumeDocking()
{
    heldByShow_ = false;
    if (hoverTimer_->isActive())
        return;
    // The pointer has just come over the window (or the program starts):
    // the first look comes at once, not a tick later.
    LookNow();
}

void DockController::PointerLeft()
{
    if (hoverTimer_->isActive())
        LookNow();
}

void DockController::LookNow()
{
    hoverTimer_->start();
    QTimer::singleShot(0, this, [this] {
        if (hoverTimer_->isActive())
            Guard([this] { OnHoverTick(); });
    });
}

void DockController::WindowMoved()
{
    if (!heldByShow_ && !hoverTimer_->isActive())
        hoverTimer_->start();
}

void DockController::MonitorsChanged()
{
    const WindowBox window = Box();
    const std::optional<MonitorLayout> before = seen_;
    const MonitorLayout layout = Layout(window);
    const WindowMoves keep = before ? KeepAtEdgeMoves(window, *before, layout.Monitors) : WindowMoves{};
    if (ChangesPlace(window, keep))
        Apply(window, keep);
    else if (!ReachableOnScreen(window, layout.Monitors))
        Apply(window, ShowCommandMoves(window, layout.Monitor));
    WindowMoved();
}

void DockController::Stop()
{
    hoverTimer_->stop();
    hideTimer_->stop();
}

bool DockController::HoverTimerActive() const
{
    return hoverTimer_->isActive();
}

bool DockController::HideTimerActive() const
{
    return hideTimer_->isActive();
}

WindowBox DockController::Box() const
{
    const QPoint p = desktop_.WindowPosition();
    const QSize size = desktop_.WindowSize();
    return WindowBox{p.x(), p.y(), size.width(), size.height()};
}

MonitorLayout DockController::Layout(const WindowBox &window)
{
    seen_ = LayoutFor(window, desktop_.Monitors(), desktop_.PrimaryMonitor());
    return *seen_;
}

// Setting a coordinate to the value it has moves nothing, so the ticks ask
// the window system nothing more for a window that is already in place.
void DockController::Apply(const WindowBox &window, const WindowMoves &moves)
{
    if (!ChangesPlace(window, moves))
        return;
    const bool wasHidden = InHiddenPlace(window, Layout(window));
    if (moves.NewTop && *moves.NewTop != window.Top)
        desktop_.MoveWindowTo(QPoint(desktop_.WindowPosition().x(), *moves.NewTop));
    if (moves.NewLeft && *moves.NewLeft != window.Left)
        desktop_.MoveWindowTo(QPoint(*moves.NewLeft, desktop_.WindowPosition().y()));
    if (wasHidden && OnCameOutOfHiding)
        OnCameOutOfHiding();
}

void DockController::ApplyAndHold(const WindowBox &window, const WindowMoves &moves)
{
    Apply(window, moves);
    Stop();
    heldByShow_ = true;
}

void DockController::ShowCommand()
{
    const WindowBox window = Box();
    ApplyAndHold(window, ShowCommandMoves(window, Layout(window).Monitor));
}

void DockController::BringCommand()
{
    const WindowBox window = Box();
    ApplyAndHold(window, BringMoves(window, Layout(window)));
}

void DockController::HideCommand()
{
    const WindowBox window = Box();
    hideTimer_->stop();
    heldByShow_ = false;
    Apply(window, HideTick(window, Layout(window)));
    WindowMoved();
}

void DockController::OnDrag(DragEvent event)
{
    switch (drag_.On(event)) {
    case TouchReaction::ResumeAtOnce: ResumeDocking(); break;
    case TouchReaction::Resume: WindowMoved(); break;
    case TouchReaction::Nothing: break;
    }
}

void DockController::OnHoverTick()
{
    const WindowBox window = Box();
    const MonitorLayout layout = Layout(window);
    if (!HoverTickNeedsPointer(window, layout)) {
        // Floating: the ticks have nothing to do until the window moves or
        // the screen changes, and the window then resumes them. An idle
        // floating window wakes nothing.
        Stop();
        return;
    }
    // While a drag lies over the window the pointer is not looked at: the
    // drag's picture may lie between it and the window.
    const bool hovered = drag_.Touched(drag_.NeedsPointer() && desktop_.PointerOverWindow());
    if (!hovered && !HideTickMoves(window, layout)) {
        // Hidden, the pointer away: nothing to do until the pointer (or a
        // drag) enters the window's strip on the screen edge, which resumes
        // the ticks.
        Stop();
        return;
    }
    const TickResult result = HoverTick(window, layout, hovered);
    if (result.HideTimer == TimerCommand::Stop)
        hideTimer_->stop();
    // A restart would postpone the hide for as long as the ticks come.
    if (result.HideTimer == TimerCommand::Start && !hideTimer_->isActive())
        hideTimer_->start();
    Apply(window, result.Moves);
}

void DockController::OnHideTick()
{
    const WindowBox window = Box();
    const WindowMoves moves = HideTick(window, Layout(window));
    // In its hidden place (or floating) the window has nothing left to hide:
    // the hover tick starts the timer again when the window is in view and
    // the pointer has left it.
    if (!ChangesPlace(window, moves)) {
        hideTimer_->stop();
        return;
    }
    Apply(window, moves);
}

} // namespace tavrin
