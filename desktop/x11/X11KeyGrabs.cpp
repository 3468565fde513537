#include "x11/X11KeyGrabs.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace tavrin::x11 {

namespace {

QNativeInterface::QX11Application *X11App()
{
    return qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

X11KeyGrabs::X11KeyGrabs() = default;

X11KeyGrabs::~X11KeyGrabs()
{
    Deliver(nullptr);
}

std::optional<std::uint8_t> X11KeyGrabs::KeycodeOf(std::uint32_t keysym)
{
    QNativeInterface::QX11Application *x11 = X11App();
    if (x11 == nullptr || x11->display() == nullptr)
        return std::nullopt;
    const KeyCode keycode = XKeysymToKeycode(x11->display(), keysym);
    if (keycode == 0)
        return std::nullopt;
    return std::uint8_t(keycode);
}

std::uint16_t X11KeyGrabs::NumLockBit()
{
    QNativeInterface::QX11Application *x11 = X11App();
    if (x11 == nullptr || x11->display() == nullptr)
        return 0;
    Display *display = x11->display();
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    XModifierKeymap *map = XGetModifierMapping(display);
    if (map == nullptr)
        return 0;
    std::uint16_t bit = 0;
    // Eight modifiers (Shift, Lock, Control, Mod1 … Mod5), each with
    // max_keypermod key codes.
    for (int modifier = 0; numLock != 0 && modifier < 8 && bit == 0; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            if (map->modifiermap[modifier * map->max_keypermod + k] == numLock) {
                bit = std::uint16_t(1 << modifier);
                break;
            }
        }
    }
    XFreeModifiermap(map);
    return bit;
}

KeyGrabs::Grab X11KeyGrabs::GrabKey(std::uint8_t keycode, std::uint16_t modifiers)
{
    QNativeInterface::QX11Application *x11 = X11App();
    if (x11 == nullptr || x11->connection() == nullptr)
        return Grab::Failed;
    xcb_connection_t *connection = x11->connection();
    // Not owner_events: also while one of our windows has the focus, the
    // press and its release come on the root, where the filter looks.
    const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection, 0, RootOf(connection), modifiers, keycode,
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t *error = xcb_request_check(connection, cookie);
    if (error == nullptr)
        return Grab::Done;
    const bool taken = error->error_code == XCB_ACCESS;
    std::free(error);
    return taken ? Grab::Taken : Grab::Failed;
}

void X11KeyGrabs::UngrabKey(std::uint8_t keycode, std::uint16_t modifiers)
{
    QNativeInterface::QX11Application *x11 = X11App();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t *connection = x11->connection();
    xcb_ungrab_key(connection, keycode, RootOf(connection), modifiers);
    xcb_flush(connection);
}

void X11KeyGrabs::Deliver(GlobalShortcut *shortcut)
{
    shortcut_ = shortcut;
    if (shortcut_ != nullptr && !filtering_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        filtering_ = true;
    } else if (shortcut_ == nullptr && filtering_) {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
        filtering_ = false;
    }
}

// The events stay Qt's too: Qt learns the server time from them, which its
// later requests (activating our window) carry.
bool X11KeyGrabs::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (shortcut_ == nullptr || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    QNativeInterface::QX11Application *x11 = X11App();
    if (x11 == nullptr || key->event != RootOf(x11->connection()))
        return false;
    shortcut_->KeyEvent(type == XCB_KEY_PRESS, key->detail, key->state, key->time);
    return false;
}

} // namespace tavrin::x11
