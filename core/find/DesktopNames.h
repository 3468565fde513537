#pragma once

// The names a desktop entry file gives its program in the user's language,
// for finding the entry by them: "Firefox" is found as 火狐 and by its
// keywords ("Internet", "WWW") on a Chinese desktop.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

// The names in a desktop entry file's text: Name, GenericName and each of
// the Keywords in the language (a locale name, "zh_CN", "de_DE.UTF-8"; the
// user's languages, as GLib reads them from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG, when empty), falling back as GLib does (zh_CN, then zh, then the
// untranslated key); then the untranslated Name and GenericName. No name is
// empty or twice. None when the text is no key file whose first group is
// [Desktop Entry].
std::optional<QStringList> ParseDesktopNames(const QByteArray &text, const QString &language = {});

// The same for a file, read as ReadDesktopEntry reads it: none when it
// cannot be read, is no regular file (a FIFO or a device, also behind a
// link) or is larger than MaxDesktopEntryBytes.
std::optional<QStringList> ReadDesktopNames(const QString &filePath, const QString &language = {});

} // namespace tavrin
