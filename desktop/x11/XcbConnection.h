#pragma once

// Qt's own XCB connection to the X server; null without an X11 application
// (other Qt platforms, such as the offscreen one of the tests).

struct xcb_connection_t;

namespace tavrin::x11 {

xcb_connection_t *XcbConnection();

// The number of the X screen Qt opened (the display name's), 0 without X.
int XcbScreenNumber();

} // namespace tavrin::x11
