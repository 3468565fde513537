#pragma once

// Whether an entry's target is a file or folder of this machine that is
// not there (moved, deleted, a program uninstalled, a desktop entry file
// gone), so that the bar can say so. Deciding touches no file itself: the
// one look at the file system it needs comes through TargetFiles.

#include <QString>

#include <functional>

namespace tavrin {

struct TargetFiles {
    // Whether something (a file, a folder, anything a symbolic link leads
    // to) is at the absolute path: one stat().
    std::function<bool(const QString &path)> exists;
    QString currentDirectory;
};

// The machine's own file system and the launcher's current directory.
TargetFiles SystemTargetFiles();

// True only for a target that is read as a local path and is not there,
// in the order launching reads a target (LaunchPlan.h):
//   - the empty text, web addresses ("http://", "https://", "www.") and
//     shell folder names ("::{") are never missing;
//   - a path that exists is not missing (a relative one is taken from the
//     current directory);
//   - any other text with a URL scheme ("file:", "mailto:") is not missing:
//     the desktop's opener is the judge of it;
//   - a bare name without "/" ("xterm") is not missing either: launching
//     looks for it on PATH. Whether it is found there is not asked: that
//     is a look in every folder of PATH, not one stat(), and a program that
//     is not installed is still no file that went away;
//   - any other path ("/opt/tool/run", "docs/a.pdf", "~/x": no "~" is
//     expanded) that does not exist is missing.
// Only paths are looked at: for everything else nothing is asked at all.
bool TargetIsMissing(const QString &target, const TargetFiles &files);

} // namespace tavrin
