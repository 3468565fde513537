#pragma once

// The installed applications as the desktop's menu lists them: the desktop
// entries of $XDG_DATA_HOME/applications and every $XDG_DATA_DIRS/
// applications (ApplicationFolders.h), each desktop file ID once, without
// those the menu does not show: no application, Hidden, NoDisplay, shown
// only in or not in the current desktop (XDG_CURRENT_DESKTOP), a TryExec or
// Exec program that is not there. GLib's key file reader parses them and
// picks the user's language.
//
// Every file is read through the capped, non-blocking reader: a FIFO, a
// device or a huge file named like a desktop entry is skipped with one
// line on stderr naming it, so that listing never hangs or balloons. (GIO's
// own list opens each entry, and every mimeapps.list and mimeinfo.cache of
// the folders, with a plain blocking open.)

#include "apps/InstalledApplications.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

class DesktopApplicationSource : public ApplicationSource {
public:
    // The folders of the environment (ApplicationFolders()).
    DesktopApplicationSource();
    // The folders given, the one that wins first.
    explicit DesktopApplicationSource(QStringList folders);

    std::vector<InstalledApplication> Applications() const override;

private:
    QStringList folders_;
};

// One desktop entry file's text as the menu shows it, or none when the
// menu does not show it. currentDesktops: the names of XDG_CURRENT_DESKTOP.
std::optional<InstalledApplication> MenuApplication(const QString &path, const QByteArray &text,
                                                    const QStringList &currentDesktops);

// The names of XDG_CURRENT_DESKTOP ("GNOME:Unity"), those that are valid.
QStringList CurrentDesktops();

} // namespace tavrin
