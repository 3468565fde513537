#include "x11/KeyChord.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tavrin::x11 {

namespace {

// Keys whose keysym is not their Qt code.
constexpr std::array<std::pair<int, std::uint32_t>, 19> kNamedKeys{{
    {Qt::Key_Space, XK_space},    {Qt::Key_Return, XK_Return},
    {Qt::Key_Enter, XK_KP_Enter}, {Qt::Key_Tab, XK_Tab},
    {Qt::Key_Escape, XK_Escape},  {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Left, XK_Left},      {Qt::Key_Up, XK_Up},
    {Qt::Key_Right, XK_Right},    {Qt::Key_Down, XK_Down},
    {Qt::Key_Home, XK_Home},      {Qt::Key_End, XK_End},
    {Qt::Key_PageUp, XK_Page_Up}, {Qt::Key_PageDown, XK_Page_Down},
    {Qt::Key_Insert, XK_Insert},  {Qt::Key_Delete, XK_Delete},
    {Qt::Key_Print, XK_Print},    {Qt::Key_Pause, XK_Pause},
    {Qt::Key_Menu, XK_Menu},
}};

// The punctuation of the unshifted keys of a common keyboard; Qt's code of
// such a key is its Latin-1 code, and so is its keysym.
constexpr std::array<int, 11> kPunctuation{
    Qt::Key_QuoteLeft, Qt::Key_Minus,      Qt::Key_Equal, Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_Backslash,
    Qt::Key_Semicolon, Qt::Key_Apostrophe, Qt::Key_Comma, Qt::Key_Period,      Qt::Key_Slash,
};

bool IsTypingKey(int qtKey)
{
    return qtKey == Qt::Key_Space || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
           || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
           || std::find(kPunctuation.begin(), kPunctuation.end(), qtKey) != kPunctuation.end();
}

} // namespace

std::optional<std::uint32_t> KeysymOfQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return std::uint32_t(XK_a + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return std::uint32_t(XK_0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return std::uint32_t(XK_F1 + (qtKey - Qt::Key_F1));
    for (const auto &[key, keysym] : kNamedKeys) {
        if (key == qtKey)
            return keysym;
    }
    if (std::find(kPunctuation.begin(), kPunctuation.end(), qtKey) != kPunctuation.end())
        return std::uint32_t(qtKey);
    return std::nullopt;
}

KeyChordParse ParseKeyChord(const QString &text)
{
    KeyChordParse parse;
    const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    if (sequence.isEmpty()) {
        parse.error = QCoreApplication::translate("KeyChord", "'%1' is no key combination").arg(text);
        return parse;
    }
    if (sequence.count() > 1) {
        parse.error =
            QCoreApplication::translate("KeyChord", "'%1' is a sequence of combinations; a shortcut is one").arg(text);
        return parse;
    }
    const QKeyCombination combination = sequence[0];
    const int key = int(combination.key());
    const std::optional<std::uint32_t> keysym = KeysymOfQtKey(key);
    if (!keysym) {
        parse.error = QCoreApplication::translate("KeyChord", "'%1' names no key a shortcut can use").arg(text);
        return parse;
    }
    const Qt::KeyboardModifiers qtModifiers = combination.keyboardModifiers();
    if (qtModifiers & Qt::KeypadModifier) {
        parse.error = QCoreApplication::translate("KeyChord", "'%1': keypad keys cannot be a shortcut").arg(text);
        return parse;
    }
    KeyChord chord;
    chord.keysym = *keysym;
    if (qtModifiers & Qt::ShiftModifier)
        chord.modifiers |= kShiftBit;
    if (qtModifiers & Qt::ControlModifier)
        chord.modifiers |= kControlBit;
    if (qtModifiers & Qt::AltModifier)
        chord.modifiers |= kAltBit;
    if (qtModifiers & Qt::MetaModifier)
        chord.modifiers |= kMetaBit;
    if (IsTypingKey(key) && (chord.modifiers & (kControlBit | kAltBit | kMetaBit)) == 0) {
        parse.error =
            QCoreApplication::translate("KeyChord", "'%1' would take a key away from typing: add Ctrl, Alt or Meta")
                .arg(text);
        return parse;
    }
    chord.text = sequence.toString(QKeySequence::PortableText);
    parse.chord = chord;
    return parse;
}

} // namespace tavrin::x11
