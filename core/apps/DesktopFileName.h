#pragma once

// The name a desktop entry file shows in the desktop's menus.

#include <QString>

namespace tavrin {

// The Name of the file's [Desktop Entry] group in the user's language
// (LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as every desktop reads them),
// else its untranslated Name; empty when the file cannot be read (also a
// FIFO, a device or a file above 1 MiB), is no desktop entry or has no
// Name.
QString DesktopFileName(const QString &path);

} // namespace tavrin
