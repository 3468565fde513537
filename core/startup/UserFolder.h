#pragma once

// The launcher's own folder for a start from the desktop's menu:
// $XDG_DATA_HOME/tavrin (usually ~/.local/share/tavrin). The store and the
// skins are read relative to the current directory, so the program makes
// this folder its current directory once it is ready.
//
// Ready means: the folder exists; it holds a data.db (on the first start a
// starter store filled from the installed applications; an existing file
// is never touched, damaged or not); and it has a skins folder, or else a
// symbolic link "skins" to the installed skins (made when the folder has no
// skins entry, or re-pointed when a link it has leads nowhere).

#include <QString>

#include <optional>

namespace tavrin {

class ApplicationSource;

// $XDG_DATA_HOME/tavrin, or ~/.local/share/tavrin when that is not set.
QString UserFolderPath();

// The installed skins: <executable folder>/../share/tavrin/skins when it
// exists, else the first tavrin/skins under $XDG_DATA_DIRS. The user's own
// data folder is not searched, since the link in the user folder lives
// there. Empty when none is found.
QString FindInstalledSkins(const QString &executableFolder);

// Makes folder ready (see above), importing the applications from apps on
// the first start. Returns the error message when the folder or its store
// cannot be made.
std::optional<QString> PrepareUserFolder(const QString &folder, const QString &installedSkins,
                                         const ApplicationSource &apps);

} // namespace tavrin
