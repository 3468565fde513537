#pragma once

// The installed applications as GIO finds them: the .desktop files under
// $XDG_DATA_HOME/applications and every $XDG_DATA_DIRS/applications, each
// desktop file ID once, without those the menu does not show (NoDisplay,
// Hidden, OnlyShowIn/NotShowIn, a missing TryExec program).
//
// GIO lives in a module of its own (GioApplicationsModule.cpp), loaded the
// first time the list is asked for: most starts never need it, and it
// brings seven libraries to load and relocate.

#include "apps/InstalledApplications.h"

#include <QString>

#include <optional>

namespace tavrin {

class GioApplicationSource : public ApplicationSource {
public:
    // The module from DefaultModuleFolder().
    GioApplicationSource();
    explicit GioApplicationSource(QString moduleFolder);

    // Where the program keeps the module: at the place installing puts it
    // relative to the program file (<libdir>/tavrin from <bindir>; the
    // build tree copies that layout).
    static QString DefaultModuleFolder();
    // Full path of the module in a folder.
    static QString ModulePath(const QString &folder);

    // Empty, with the reason on stderr, when the module cannot be loaded.
    std::vector<InstalledApplication> Applications() const override;
    // Why the module could not be loaded; none when it could.
    std::optional<QString> LoadError() const;

private:
    QString moduleFolder_;
};

} // namespace tavrin
