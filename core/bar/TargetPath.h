#pragma once

// How the text of an entry's target is read as a place on this machine,
// the same for launching it (LaunchPlan.h) and for telling whether it is
// there (MissingTarget.h).

#include <QString>

namespace tavrin {

// `path` as an absolute path: as it is when it starts with "/", else taken
// from `directory`. QDir::filePath is not used: it keeps a text starting
// with ":" as it is, since Qt reads that as one of the launcher's own
// embedded resources.
QString PathFromDirectory(const QString &path, const QString &directory);

// Whether the text starts with a URL scheme ("file:", "mailto:", "ftp:"):
// a letter, at least one more letter, digit, "+", "." or "-", then ":".
// A drive letter ("C:") is no scheme.
bool HasUrlScheme(const QString &text);

} // namespace tavrin
