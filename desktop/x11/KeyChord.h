#pragma once

// A key combination for the global shortcut as the X server knows it: a
// keysym and the modifier bits of the core protocol. Parsed from text with
// QKeySequence ("Ctrl+Alt+Space", "Meta+F12"), one combination of one key
// with its modifiers. Pure: no display is needed.

#include <QString>

#include <cstdint>
#include <optional>

namespace tavrin::x11 {

// The modifier bits of the X core protocol, as a key event's state has them.
inline constexpr std::uint16_t kShiftBit = 1 << 0;
inline constexpr std::uint16_t kLockBit = 1 << 1; // Caps Lock
inline constexpr std::uint16_t kControlBit = 1 << 2;
inline constexpr std::uint16_t kAltBit = 1 << 3;  // Mod1
inline constexpr std::uint16_t kMetaBit = 1 << 6; // Mod4, the Super key

struct KeyChord {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0; // of the bits above
    QString text;                // the combination in Qt's portable form
};

struct KeyChordParse {
    std::optional<KeyChord> chord;
    QString error; // why the text is no usable combination
};

// The X keysym of a Qt key, for the keys a shortcut may use: letters,
// digits, F1 to F35, Space, Return, Enter, Tab, Escape, Backspace, the
// arrows, Home, End, Page Up, Page Down, Insert, Delete, Print, Pause, Menu and
// the punctuation of the unshifted keys. Letters give the lower-case keysym.
std::optional<std::uint32_t> KeysymOfQtKey(int qtKey);

// The combination of the text. Letters, digits, Space and punctuation need
// Ctrl, Alt or Meta (a shortcut that takes plain typing away is refused);
// other keys may stand alone.
KeyChordParse ParseKeyChord(const QString &text);

} // namespace tavrin::x11
