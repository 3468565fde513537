#pragma once

// KeyGrabs on the application's X display through XCB: the keyboard and
// modifier mappings as the server has them now, the grabs as checked
// requests (which tell a refused grab at once), and a native event filter
// that hands the root window's key events and the keyboard's mapping
// changes to the shortcut. Without an X display every grab fails and no
// event comes.

#include "x11/GlobalShortcut.h"

#include <QAbstractNativeEventFilter>

namespace tavrin::x11 {

class X11KeyGrabs : public KeyGrabs, private QAbstractNativeEventFilter {
public:
    X11KeyGrabs();
    ~X11KeyGrabs() override;
    X11KeyGrabs(const X11KeyGrabs &) = delete;
    X11KeyGrabs &operator=(const X11KeyGrabs &) = delete;

    std::optional<std::uint8_t> KeycodeOf(std::uint32_t keysym) override;
    std::uint16_t NumLockBit() override;
    Grab GrabKey(std::uint8_t keycode, std::uint16_t modifiers) override;
    void UngrabKey(std::uint8_t keycode, std::uint16_t modifiers) override;
    void Deliver(GlobalShortcut *shortcut) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    GlobalShortcut *shortcut_ = nullptr;
    bool filtering_ = false;
};

} // namespace tavrin::x11
