#pragma once

// Opens a clicked entry's target with start-up feedback: the launch is
// described (core/launch/LaunchDescription.h) and announced to the
// desktop, the started programs get its startup id, and a launch that
// starts nothing takes its announcement back. The feedback's busy state
// goes to the callback (the window's pointer).

#include "launch/LaunchFeedback.h"

#include <QString>

#include <functional>
#include <memory>

namespace tavrin {

class EntryLauncher {
public:
    EntryLauncher(std::unique_ptr<LaunchFeedback> feedback, std::function<void(bool busy)> showBusy);

    // Starts the target (see ShellOpen) with its parameters; `caption` is
    // the entry's text on the bar. A failed launch shows nothing.
    void Launch(const QString &target, const QString &parameters, const QString &caption);

    // Another feedback in place of the one there was (the tests' own).
    void SetFeedback(std::unique_ptr<LaunchFeedback> feedback);

private:
    std::unique_ptr<LaunchFeedback> feedback_;
    std::function<void(bool busy)> showBusy_;
};

} // namespace tavrin
