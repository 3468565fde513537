#pragma once

// The desktop entry files of the applications folders, found the way the
// desktop's menu finds them: every "*.desktop" file of each folder and of
// its subfolders, named by its desktop file ID (the path below the folder
// with "/" turned into "-", "kde/konsole.desktop" is "kde-konsole.desktop"),
// and each ID taken from the first folder that has it. Nothing is opened
// here: a file that is not a regular file (a FIFO, a device, a socket, a
// folder, also behind a symbolic link) or is larger than the bound stated
// is set aside with the reason, so that reading the rest can neither hang
// nor read without end. A subfolder met again (a link to a folder above)
// is not walked twice.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tavrin {

struct DesktopFileRef {
    QString id;   // its desktop file ID
    QString path; // where the file is (a symbolic link is not followed here)
};

struct SkippedFile {
    QString path;
    QString reason; // "not a regular file", "larger than 1 MiB"
};

struct ApplicationFiles {
    std::vector<DesktopFileRef> files; // folder by folder, by ID within one
    std::vector<SkippedFile> skipped;
};

// The files of `folders` (the one that wins first) no larger than
// maxBytes. An ID set aside or unreadable in an earlier folder still hides
// the later folders' file of that ID, as the menu has it.
ApplicationFiles FindDesktopFiles(const QStringList &folders, std::int64_t maxBytes);

// $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS/applications (with
// their usual defaults when unset).
QStringList ApplicationFolders();

} // namespace tavrin
