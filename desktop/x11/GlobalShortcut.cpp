#include "x11/GlobalShortcut.h"

#include "startup/ShortcutSetting.h"
#include "x11/KeyChord.h"

#include <QCoreApplication>

namespace tavrin::x11 {

GlobalShortcut::GlobalShortcut(KeyGrabs &grabs, std::function<void()> onPress)
    : grabs_(grabs), onPress_(std::move(onPress))
{
}

GlobalShortcut::~GlobalShortcut()
{
    Clear();
}

void GlobalShortcut::Clear()
{
    for (const std::uint16_t modifiers : grabbed_)
        grabs_.UngrabKey(keycode_, modifiers);
    if (!grabbed_.empty())
        grabs_.Deliver(nullptr);
    grabbed_.clear();
    down_ = false;
    releasedAt_.reset();
    status_ = ShortcutStatus{};
}

std::vector<std::uint16_t> GlobalShortcut::LockVariants(std::uint16_t modifiers) const
{
    std::vector<std::uint16_t> variants{modifiers, std::uint16_t(modifiers | kLockBit)};
    if (numLockBit_ != 0) {
        variants.push_back(std::uint16_t(modifiers | numLockBit_));
        variants.push_back(std::uint16_t(modifiers | numLockBit_ | kLockBit));
    }
    return variants;
}

ShortcutStatus GlobalShortcut::Set(const QString &keys)
{
    Clear();
    if (ShortcutIsOff(keys))
        return status_;
    const QString text = keys.trimmed();

    const KeyChordParse parse = ParseKeyChord(text);
    if (!parse.chord) {
        status_ = ShortcutStatus{ShortcutState::Unusable, text, parse.error};
        return status_;
    }
    const KeyChord &chord = *parse.chord;
    const std::optional<std::uint8_t> keycode = grabs_.KeycodeOf(chord.keysym);
    if (!keycode) {
        status_ = ShortcutStatus{
            ShortcutState::NoKey, chord.text,
            QCoreApplication::translate("GlobalShortcut", "no key of the keyboard gives %1").arg(chord.text)};
        return status_;
    }
    keycode_ = *keycode;
    modifiers_ = chord.modifiers;
    numLockBit_ = grabs_.NumLockBit();
    for (const std::uint16_t modifiers : LockVariants(modifiers_)) {
        const KeyGrabs::Grab grab = grabs_.GrabKey(keycode_, modifiers);
        if (grab != KeyGrabs::Grab::Done) {
            Clear();
            status_ =
                grab == KeyGrabs::Grab::Taken
                    ? ShortcutStatus{ShortcutState::Taken, chord.text,
                                     QCoreApplication::translate("GlobalShortcut", "%1 is held by another program")
                                         .arg(chord.text)}
                    : ShortcutStatus{ShortcutState::Failed, chord.text,
                                     QCoreApplication::translate("GlobalShortcut", "the X server refused to grab %1")
                                         .arg(chord.text)};
            return status_;
        }
        grabbed_.push_back(modifiers);
    }
    grabs_.Deliver(this);
    status_ = ShortcutStatus{ShortcutState::Active, chord.text, QString()};
    return status_;
}

void GlobalShortcut::KeyboardChanged()
{
    if (status_.state != ShortcutState::Active)
        return;
    const QString keys = status_.keys; // Set starts by clearing the status
    Set(keys);
}

void GlobalShortcut::KeyEvent(bool press, std::uint8_t keycode, std::uint16_t state, std::uint32_t time)
{
    if (grabbed_.empty() || keycode != keycode_)
        return;
    if (!press) {
        down_ = false;
        releasedAt_ = time;
        return;
    }
    // The lock keys, the mouse buttons and the keyboard group do not count.
    const std::uint16_t held = state & 0xff & ~(kLockBit | numLockBit_);
    if (held != modifiers_)
        return;
    const bool repeat = down_ || (releasedAt_ && *releasedAt_ == time);
    down_ = true;
    if (!repeat && onPress_)
        onPress_();
}

} // namespace tavrin::x11
