#pragma once

// Where the global shortcut is kept: the key "shortcut" of tavrin.ini in
// the launcher's folder, beside data.db (whose tables are not ours to
// change). The value is the key combination as text ("Ctrl+Alt+Space") or
// "none" for no shortcut; without the file or the key the default holds.

#include <QString>

#include <optional>

namespace tavrin {

inline const QString kDefaultShortcut = QStringLiteral("Ctrl+Alt+Space");

// folder/tavrin.ini
QString ShortcutSettingPath(const QString &folder);

// The stored combination, kDefaultShortcut when none is stored.
QString ReadShortcutSetting(const QString &folder);

// Stores keys (the other keys of the file stay); the error message when the
// file cannot be written.
std::optional<QString> WriteShortcutSetting(const QString &folder, const QString &keys);

// Whether the text turns the shortcut off: "none" in any case, or nothing.
bool ShortcutIsOff(const QString &keys);

} // namespace tavrin
