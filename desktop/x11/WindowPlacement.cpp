#include "x11/WindowPlacement.h"

#include "docking/Snapping.h"
#include "wayland/LayerWindow.h"
#include "wayland/SwayWorkArea.h"
#include "x11/X11Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavrin {

namespace {

// A layer surface learns its output's work area only from sway; elsewhere
// it is the whole output.
QRect WorkArea(const QWidget *window)
{
    if (!wayland::LayerShellSession())
        return x11::WorkArea(window);
    const QScreen *screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    return wayland::SwayWorkArea(screen).value_or(screen->geometry());
}

} // namespace

QPoint SnappedPosition(const QWidget *window, QPoint requested)
{
    return SnapToWorkArea(requested, window->size(), WorkArea(window));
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
