#include "DockController.h"

#include "DockDesktop.h"

#include <QTimer>

namespace tavrin {

DockController::DockController(DockDesktop &desktop, QObject *parent)
    : QObject(parent), desktop_(desktop), hoverTimer_(new QTimer(this)), hideTimer_(new QTimer(this))
{
    hoverTimer_->setObjectName(QStringLiteral("hoverTimer"));
    hoverTimer_->setInterval(TickMs);
    hideTimer_->setObjectName(QStringLiteral("hideTimer"));
    hideTimer_->setInterval(TickMs);
    connect(hoverTimer_, &QTimer::timeout, this, [this] { Guard([this] { OnHoverTick(); }); });
    connect(hideTimer_, &QTimer::timeout, this, [this] { Guard([this] { OnHideTick(); }); });
}

void DockController::ResumeDocking()
{
    if (!hoverTimer_->isActive())
        hoverTimer_->start();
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

// Setting a coordinate to the value it has moves nothing, so the ticks ask
// the window system nothing more for a window that is already in place.
void DockController::Apply(const WindowBox &window, const WindowMoves &moves)
{
    if (moves.NewTop && *moves.NewTop != window.Top)
        desktop_.MoveWindowTo(QPoint(desktop_.WindowPosition().x(), *moves.NewTop));
    if (moves.NewLeft && *moves.NewLeft != window.Left)
        desktop_.MoveWindowTo(QPoint(*moves.NewLeft, desktop_.WindowPosition().y()));
}

void DockController::ShowCommand()
{
    const QSize screen = desktop_.PrimaryScreenSize();
    const WindowBox window = Box();
    Apply(window, ShowCommandMoves(window, screen.width(), screen.height()));
    Stop();
}

void DockController::OnHoverTick()
{
    const WindowBox window = Box();
    const int screenWidth = desktop_.PrimaryScreenSize().width();
    if (!HoverTickNeedsPointer(window, screenWidth))
        return;
    const TickResult result = HoverTick(window, screenWidth, desktop_.PointerOverWindow());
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
    Apply(window, HideTick(window, desktop_.PrimaryScreenSize().width()));
}

} // namespace tavrin
