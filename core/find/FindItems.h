#pragma once

// The find index's item of one bar entry.

#include "find/FindIndex.h"

#include <QString>

namespace tavrin {

// The item of an entry: its caption and category as given, the names its
// desktop entry gives (ReadDesktopNames, in `language` or the user's
// languages) when the target is a readable ".desktop" file (a path or a
// file: URL), and the target's file name (TargetFileName).
FindItem FindItemForEntry(const QString &caption, const QString &category, const QString &target,
                          const QString &language = {});

// The name under which a target is known by itself: the last component of
// a path ("report.pdf"; "/" and "\" both end a component, so that a path
// written the Windows way also gives its name), the file name of a file:
// URL, the host of another URL or of a "www." address ("example.org"),
// else the URL's last path segment ("user@example.org" for a mailto: URL).
// Empty for an empty target and for a shell folder name ("::{...}").
QString TargetFileName(const QString &target);

} // namespace tavrin
