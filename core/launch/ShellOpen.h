#pragma once

// Opening an entry's target the way a file manager's "open" does: programs
// start with their parameters, documents in their associated program,
// folders in the file manager and addresses in the browser.

#include "bar/LaunchPlan.h"

#include <QProcessEnvironment>
#include <QString>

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
// reports the opener's own failure later. Returns nothing when every
// command started, else why not (the first failure). Every command gets
// `environment` (by default the launcher's own). Never throws and shows
// nothing.
std::optional<QString>
ShellOpen(const QString &target, const QString &parameters, OpenerWatch &openers,
          const QProcessEnvironment &environment = QProcessEnvironment(QProcessEnvironment::InheritFromParent));

// Starts a decision DecideLaunch made for the target, as ShellOpen does:
// for a caller that looked at the decision first.
std::optional<QString>
StartDecision(const QString &target, const LaunchDecision &decision, OpenerWatch &openers,
              const QProcessEnvironment &environment = QProcessEnvironment(QProcessEnvironment::InheritFromParent));

} // namespace tavrin
