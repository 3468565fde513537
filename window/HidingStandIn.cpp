#include "HidingStandIn.h"

#include "DragWatch.h"
#include "PointerCrossings.h"
#include "x11/StandInWindow.h"
#include "x11/WindowPlacement.h"
#include "x11/X11Desktop.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace tavrin {

HidingStandIn::HidingStandIn(QWidget &window, std::function<void()> onPointerEnter, DragWatch &drags,
                             PointerCrossings &crossings)
    : window_(window), drags_(drags), crossings_(crossings),
      standIn_(std::make_unique<StandInWindow>(window.objectName()))
{
    standIn_->OnEnter = std::move(onPointerEnter);
}

HidingStandIn::~HidingStandIn() = default;

bool HidingStandIn::WhollyOnAMonitor(QPoint topLeft) const
{
    const QRect place(topLeft, window_.size());
    const std::vector<QRect> monitors = x11::Monitors();
    return std::any_of(monitors.begin(), monitors.end(), [&](const QRect &m) { return m.contains(place); });
}

void HidingStandIn::MoveTo(QPoint topLeft)
{
    const bool hiding = !WhollyOnAMonitor(topLeft);
    if (active_) {
        if (hiding) {
            StandIn(topLeft);
            return;
        }
        // Back into view: the window comes back where asked, the stand-in
        // goes.
        active_ = false;
        MoveSnapped(&window_, topLeft);
        window_.show();
        standIn_->hide();
        return;
    }
    if (hiding && managerRefuses_ && window_.isVisible()) {
        StandIn(topLeft);
        return;
    }
    // The snapped place is worked out once (it reads the work area from the
    // server): the move goes there, and the manager refused when the window
    // is read back elsewhere.
    const QPoint snapped = SnappedPosition(&window_, topLeft);
    x11::MoveWindow(&window_, snapped);
    if (hiding && window_.isVisible() && CurrentPosition(&window_) != snapped) {
        managerRefuses_ = true;
        StandIn(topLeft);
    }
}

void HidingStandIn::StandIn(QPoint topLeft)
{
    position_ = topLeft;
    if (active_) {
        // A second step of the same hide: the picture stays.
        standIn_->move(topLeft);
        return;
    }
    standIn_->ShowAt(QRect(topLeft, window_.size()), window_.grab(), x11::StaysOnTop(&window_));
    // Its window exists from the first show on.
    drags_.Watch(*standIn_);
    crossings_.Watch(*standIn_);
    active_ = true;
    window_.hide();
}

QPoint HidingStandIn::Position() const
{
    return active_ ? position_ : CurrentPosition(&window_);
}

bool HidingStandIn::PointerOver(QPoint pointer) const
{
    return active_ && QRect(position_, window_.size()).contains(pointer) && crossings_.QueryHolds(*standIn_)
           && x11::TopLevelNameAt(pointer) == standIn_->objectName();
}

void HidingStandIn::Dismiss()
{
    if (!active_)
        return;
    active_ = false;
    standIn_->hide();
    window_.move(position_);
}

} // namespace tavrin
