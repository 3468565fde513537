#include "x11/XcbConnection.h"

#include <QGuiApplication>

namespace tavrin::x11 {

xcb_connection_t *XcbConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace tavrin::x11
