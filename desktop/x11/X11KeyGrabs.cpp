#include "x11/X11KeyGrabs.h"

#include "x11/XcbConnection.h"

#include <QCoreApplication>

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace tavrin::x11 {

namespace {

xcb_window_t RootOf(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

// The key codes whose keysyms include keysym, those of the first group's
// two levels first. Asked of the server every time: the keyboard's
// mapping may have changed since.
std::vector<std::uint8_t> KeycodesOf(xcb_connection_t *connection, std::uint32_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, FreeReply> map(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!map)
        return {};
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKeycode = map->keysyms_per_keycode;
    std::vector<std::uint8_t> main;
    std::vector<std::uint8_t> other;
    for (int k = 0; k < count; ++k) {
        for (int level = 0; level < perKeycode; ++level) {
            if (keysyms[k * perKeycode + level] == keysym) {
                (level < 2 ? main : other).push_back(std::uint8_t(first + k));
                break;
            }
        }
    }
    main.insert(main.end(), other.begin(), other.end());
    return main;
}

} // namespace

X11KeyGrabs::X11KeyGrabs() = default;

X11KeyGrabs::~X11KeyGrabs()
{
    if (filtering_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<std::uint8_t> X11KeyGrabs::KeycodeOf(std::uint32_t keysym)
{
    xcb_connection_t *connection = XcbConnection();
    if (connection == nullptr)
        return std::nullopt;
    const std::vector<std::uint8_t> keycodes = KeycodesOf(connection, keysym);
    if (keycodes.empty())
        return std::nullopt;
    return keycodes.front();
}

std::uint16_t X11KeyGrabs::NumLockBit()
{
    xcb_connection_t *connection = XcbConnection();
    if (connection == nullptr)
        return 0;
    const std::vector<std::uint8_t> numLock = KeycodesOf(connection, XK_Num_Lock);
    const std::unique_ptr<xcb_get_modifier_mapping_reply_t, FreeReply> map(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (!map || numLock.empty())
        return 0;
    // Eight modifiers (Shift, Lock, Control, Mod1 … Mod5), each with
    // keycodes_per_modifier key codes.
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < perModifier; ++k) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + k];
            for (const std::uint8_t key : numLock) {
                if (keycode != 0 && keycode == key)
                    return std::uint16_t(1 << modifier);
            }
        }
    }
    return 0;
}

KeyGrabs::Grab X11KeyGrabs::GrabKey(std::uint8_t keycode, std::uint16_t modifiers)
{
    xcb_connection_t *connection = XcbConnection();
    if (connection == nullptr)
        return Grab::Failed;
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
    xcb_connection_t *connection = XcbConnection();
    if (connection == nullptr)
        return;
    xcb_ungrab_key(connection, keycode, RootOf(connection), modifiers);
    xcb_flush(connection);
}

// The filter, once installed, stays: a shortcut changed from inside the
// filter (after a keyboard mapping change) must not take it away while Qt
// runs it.
void X11KeyGrabs::Deliver(GlobalShortcut *shortcut)
{
    shortcut_ = shortcut;
    if (shortcut_ != nullptr && !filtering_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        filtering_ = true;
    }
}

// The events stay Qt's too: Qt learns the server time from them, which its
// later requests (activating our window) carry, and the keyboard's mapping.
bool X11KeyGrabs::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (shortcut_ == nullptr || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        const auto *mapping = static_cast<const xcb_mapping_notify_event_t *>(message);
        if (mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER)
            shortcut_->KeyboardChanged();
        return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    xcb_connection_t *connection = XcbConnection();
    if (connection == nullptr || key->event != RootOf(connection))
        return false;
    shortcut_->KeyEvent(type == XCB_KEY_PRESS, key->detail, key->state, key->time);
    return false;
}

} // namespace tavrin::x11
