#include "PointerCrossings.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tavrin {

PointerCrossings::PointerCrossings(bool followCrossings, QObject *parent)
    : QObject(parent), followCrossings_(followCrossings)
{
}

void PointerCrossings::Watch(QWidget &window)
{
    if (!followCrossings_)
        return;
    if (window.windowHandle() == nullptr)
        window.createWinId();
    // Installed twice, a filter still runs once.
    if (QWindow *handle = window.windowHandle()) {
        handle->installEventFilter(this);
        connect(handle, &QObject::destroyed, this, [this, handle] { entered_.erase(handle); });
    }
}

bool PointerCrossings::QueryHolds(const QWidget &window) const
{
    if (!followCrossings_ || QApplication::activePopupWidget() != nullptr)
        return true;
    const QWindow *handle = window.windowHandle();
    return handle != nullptr && entered_.count(handle) > 0;
}

bool PointerCrossings::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter: entered_.insert(watched); break;
    case QEvent::Leave:
    case QEvent::Hide: entered_.erase(watched); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavrin
