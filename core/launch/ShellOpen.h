#pragma once

// Opening an entry's target the way a file manager's "open" does: programs
// start with their parameters, documents in their associated program,
// folders in the file manager and addresses in the browser.

#include "bar/LaunchPlan.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

class OpenerWatch;

// The launch environment of this process: PATH lookups, the file system,
// the current and home directories and the user's XDG folders.
LaunchEnvironment SystemLaunchEnvironment();

// Why the decision starts nothing, in the user's language: the system's
// text for a path that cannot be reached (errno), else what is missing.
QString RefusalReason(const LaunchDecision &decision);

// Starts what DecideLaunch decides for the target. A program is started
// detached: it is not a child of the launcher, is never waited for,
// survives the launcher, inherits its current directory (unless a desktop
// entry names one) and reads its standard input from /dev/null. Documents,
// folders and addresses go to the desktop's opener through `openers`, which
// reports the opener's own failure later. `environment` ("NAME=value"
// items) is added to the launcher's own for what starts (an opener passes
// it on). Returns nothing when every command started, else why not (the
// first failure). Never throws and shows nothing.
std::optional<QString> ShellOpen(const QString &target, const QString &parameters, OpenerWatch &openers,
                                 const QStringList &environment = {});

} // namespace tavrin
