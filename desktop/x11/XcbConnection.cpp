#include "x11/XcbConnection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace tavrin::x11 {

xcb_connection_t *XcbConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

int XcbScreenNumber()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    return display ? DefaultScreen(display) : 0;
}

} // namespace tavrin::x11
