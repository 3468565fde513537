#include "x11/WindowPlacement.h"

#include "x11/X11Desktop.h"
#include "docking/Snapping.h"

#include <QWidget>

namespace tavrin {

QPoint SnappedPosition(const QWidget *window, QPoint requested)
{
    return SnapToWorkArea(requested, window->size(), x11::WorkArea(window));
}

void MoveSnapped(QWidget *window, QPoint requested)
{
    x11::MoveWindow(window, SnappedPosition(window, requested));
}

QPoint CurrentPosition(const QWidget *window)
{
    return x11::WindowPosition(window);
}

} // namespace tavrin
