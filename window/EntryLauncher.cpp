#include "EntryLauncher.h"

#include "launch/ShellOpen.h"

namespace tavrin {

EntryLauncher::EntryLauncher(std::unique_ptr<LaunchFeedback> feedback, std::function<void(bool busy)> showBusy)
    : showBusy_(std::move(showBusy))
{
    SetFeedback(std::move(feedback));
}

void EntryLauncher::SetFeedback(std::unique_ptr<LaunchFeedback> feedback)
{
    const bool replaced = feedback_ != nullptr;
    feedback_ = std::move(feedback);
    feedback_->OnBusyChanged = showBusy_;
    if (replaced && showBusy_)
        showBusy_(false);
}

void EntryLauncher::Launch(const QString &target, const QString &parameters, const QString &caption)
{
    std::optional<LaunchDescription> launch;
    try {
        launch = DescribeLaunch(target, parameters, caption, SystemLaunchEnvironment());
    } catch (...) {
        // no feedback then; ShellOpen tries on its own
    }
    const QString id = launch && launch->feedback ? feedback_->Begin(*launch) : QString();
    const bool started =
        ShellOpen(target, parameters, StartupEnvironment(QProcessEnvironment::systemEnvironment(), id));
    if (!started && !id.isEmpty())
        feedback_->Cancel(id);
}

} // namespace tavrin
