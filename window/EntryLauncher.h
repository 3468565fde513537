#pragma once

// Opens a clicked entry's target with start-up feedback: the launch is
// described (core/launch/LaunchDescription.h) and announced to the
// desktop, the started programs get its startup id, and a launch that
// starts nothing takes its announcement back. The feedback's busy state
// goes to the callback (the window's pointer); a launch that fails is
// told through the failure callback, at once or, for a document, folder
// or address, when the desktop's opener ends unsuccessfully.

#include "launch/LaunchFeedback.h"
#include "launch/OpenerWatch.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavrin {

class EntryLauncher {
public:
    using FailureReport = std::function<void(const QString &target, const QString &reason)>;

    EntryLauncher(std::unique_ptr<LaunchFeedback> feedback, std::function<void(bool busy)> showBusy,
                  FailureReport reportFailure);

    // Starts the target (see ShellOpen) with its parameters; `caption` is
    // the entry's text on the bar. `environment` ("NAME=value" items) goes
    // to the started programs on top of the launcher's own and the startup
    // id. A launch that fails at once goes to the failure callback.
    void Launch(const QString &target, const QString &parameters, const QString &caption,
                const QStringList &environment = {});

    // Another feedback in place of the one there was (the tests' own).
    void SetFeedback(std::unique_ptr<LaunchFeedback> feedback);

private:
    void Failed(const QString &target, const QString &reason, const QString &id);

    std::unique_ptr<LaunchFeedback> feedback_;
    std::function<void(bool busy)> showBusy_;
    FailureReport reportFailure_;
    // The startup id of the latest launch of each target handed to an
    // opener, taken back should the opener fail.
    QHash<QString, QString> openerLaunches_;
    OpenerWatch openers_;
};

} // namespace tavrin
