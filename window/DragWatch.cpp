#include "DragWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace tavrin {

namespace {

std::optional<DragEvent> DragEventOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::DragEnter: return DragEvent::Enter;
    case QEvent::DragLeave: return DragEvent::Leave;
    case QEvent::Drop: return DragEvent::Drop;
    default: return std::nullopt;
    }
}

} // namespace

DragWatch::DragWatch(std::function<void(DragEvent)> onDrag, QObject *parent)
    : QObject(parent), onDrag_(std::move(onDrag))
{
}

void DragWatch::Watch(QWidget &window)
{
    if (window.windowHandle() == nullptr)
        window.createWinId();
    // Installed twice, a filter still runs once.
    if (QWindow *handle = window.windowHandle())
        handle->installEventFilter(this);
}

bool DragWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (const std::optional<DragEvent> drag = DragEventOf(event->type()); drag && onDrag_)
        onDrag_(*drag);
    return QObject::eventFilter(watched, event);
}

} // namespace tavrin
