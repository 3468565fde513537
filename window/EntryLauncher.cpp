#include "EntryLauncher.h"

#include "launch/ShellOpen.h"

namespace tavrin {

EntryLauncher::EntryLauncher(std::unique_ptr<LaunchFeedback> feedback, std::function<void(bool busy)> showBusy,
                             FailureReport reportFailure)
    : showBusy_(std::move(showBusy)), reportFailure_(std::move(reportFailure)),
      openers_([this](const QString &target, const QString &reason) {
          Failed(target, reason, openerLaunches_.take(target));
      })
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

void EntryLauncher::Launch(const QString &target, const QString &parameters, const QString &caption,
                           const QStringList &environment)
{
    // One plan for both the feedback and the start: planning reads the
    // target's desktop file and looks programs up on PATH.
    LaunchDecision decision;
    std::optional<LaunchDescription> launch;
    try {
        const LaunchEnvironment system = SystemLaunchEnvironment();
        decision = DecideLaunch(target, parameters, system);
        launch = DescribeLaunch(decision.commands, target, caption, system);
    } catch (const std::exception &error) {
        Failed(target, QString::fromLocal8Bit(error.what()), {});
        return;
    }
    const QString id = launch && launch->feedback ? feedback_->Begin(*launch) : QString();
    if (!id.isEmpty())
        openerLaunches_.insert(target, id);
    QProcessEnvironment started = StartupEnvironment(QProcessEnvironment::systemEnvironment(), id);
    for (const QString &item : environment) {
        const qsizetype equals = item.indexOf(u'=');
        if (equals > 0)
            started.insert(item.left(equals), item.mid(equals + 1));
    }
    const std::optional<QString> failure = StartDecision(target, decision, openers_, started);
    if (failure)
        Failed(target, *failure, openerLaunches_.take(target));
}

void EntryLauncher::Failed(const QString &target, const QString &reason, const QString &id)
{
    if (!id.isEmpty())
        feedback_->Cancel(id);
    if (reportFailure_)
        reportFailure_(target, reason);
}

} // namespace tavrin
