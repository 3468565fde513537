#pragma once

// The global shortcut: one key combination grabbed on the X root window, so
// that its key presses come to us whichever program has the keyboard. The
// grab is made for the combination with every state of Num Lock and Caps
// Lock, and a press calls the callback once (a held key's repeats do not).
//
// GlobalShortcut holds the rules; the X server is reached through KeyGrabs,
// which X11KeyGrabs answers from the display and a test from plain values.
// X11KeyGrabs also brings the root window's key events to the shortcut.

#include "x11/KeyChord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavrin::x11 {

class GlobalShortcut;

// What the shortcut asks of the X server.
class KeyGrabs {
public:
    enum class Grab { Done, Taken, Failed };

    virtual ~KeyGrabs() = default;
    // The key code of the keyboard that gives the keysym; none when no key does.
    virtual std::optional<std::uint8_t> KeycodeOf(std::uint32_t keysym) = 0;
    // The modifier bit Num Lock sets, found in the modifier mapping; 0 when
    // no modifier holds Num Lock.
    virtual std::uint16_t NumLockBit() = 0;
    // A passive grab of the key with exactly these modifiers on the root.
    // Taken: another client holds the same grab (BadAccess).
    virtual Grab GrabKey(std::uint8_t keycode, std::uint16_t modifiers) = 0;
    virtual void UngrabKey(std::uint8_t keycode, std::uint16_t modifiers) = 0;
    // Where the root window's key events go (null: nowhere).
    virtual void Deliver(GlobalShortcut *shortcut) = 0;

protected:
    KeyGrabs() = default;
    KeyGrabs(const KeyGrabs &) = default;
    KeyGrabs &operator=(const KeyGrabs &) = default;
};

enum class ShortcutState {
    Off,      // no combination set
    Active,   // grabbed
    Unusable, // the text is no usable combination
    NoKey,    // no key of the keyboard gives the combination's key
    Taken,    // another program holds the combination
    Failed,   // the X server refused for another reason (or no X at all)
};

struct ShortcutStatus {
    ShortcutState state = ShortcutState::Off;
    QString keys;   // the combination as Qt writes it (as given when unusable)
    QString reason; // for every state but Off and Active
};

class GlobalShortcut {
public:
    GlobalShortcut(KeyGrabs &grabs, std::function<void()> onPress);
    ~GlobalShortcut();
    GlobalShortcut(const GlobalShortcut &) = delete;
    GlobalShortcut &operator=(const GlobalShortcut &) = delete;

    // Lets go of the grab there is and grabs the combination of the text
    // ("" or "none" for none). A combination that is only partly grabbed is
    // let go of entirely.
    ShortcutStatus Set(const QString &keys);
    void Clear();
    const ShortcutStatus &Status() const { return status_; }

    // A key event on the root window: pressed or released, its key code,
    // its modifier state and its time. Calls the callback for the first
    // press of the combination, whatever the lock keys; the presses that
    // follow while the key is held (auto-repeat) and a press at the very
    // time of the release before it (auto-repeat without detectable
    // repeat) do not.
    void KeyEvent(bool press, std::uint8_t keycode, std::uint16_t state, std::uint32_t time);

    // The keyboard's mapping or the modifier mapping changed (another
    // layout, Num Lock on another modifier): the combination is grabbed
    // anew with the key code and lock bits it has now.
    void KeyboardChanged();

private:
    std::vector<std::uint16_t> LockVariants(std::uint16_t modifiers) const;

    KeyGrabs &grabs_;
    std::function<void()> onPress_;
    ShortcutStatus status_;
    std::uint8_t keycode_ = 0;
    std::uint16_t modifiers_ = 0;
    std::uint16_t numLockBit_ = 0;
    std::vector<std::uint16_t> grabbed_;
    bool down_ = false;
    std::optional<std::uint32_t> releasedAt_;
};

} // namespace tavrin::x11
