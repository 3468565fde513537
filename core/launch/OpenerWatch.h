#pragma once

// The desktop's opener (xdg-open, gio open) decides by itself whether a
// document, folder or address can be opened, and says so only by how it
// ends. OpenerWatch starts openers as children and reports the ones that end
// unsuccessfully soon after they started; an opener still running after
// that (xdg-open waits for the program it started on some desktops) counts
// as a success, whatever it ends with.

#include "bar/LaunchPlan.h"

#include <QProcessEnvironment>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QProcess;

namespace tavrin {

// What an opener's exit status means, in the user's language: xdg-open's
// documented statuses, else the program's name and the status.
QString OpenerFailureReason(const QString &program, int exitStatus, bool crashed);

class OpenerWatch {
public:
    using Report = std::function<void(const QString &target, const QString &reason)>;

    explicit OpenerWatch(Report report, std::chrono::milliseconds verdictTime = std::chrono::seconds(10));
    // Openers still running are ended with their watch (a program an
    // opener started keeps running).
    ~OpenerWatch();
    OpenerWatch(const OpenerWatch &) = delete;
    OpenerWatch &operator=(const OpenerWatch &) = delete;

    // Starts the opener for `target` with standard input from /dev/null,
    // the launcher's own output channels and `environment`. Returns why it
    // could not start.
    std::optional<QString>
    Start(const QString &target, const LaunchCommand &command,
          const QProcessEnvironment &environment = QProcessEnvironment(QProcessEnvironment::InheritFromParent));

    // Openers started and not yet ended.
    std::size_t Running() const { return running_.size(); }

private:
    void Ended(QProcess *process, const QString &target, bool inTime, int exitStatus, bool crashed);

    Report report_;
    std::chrono::milliseconds verdictTime_;
    std::vector<std::unique_ptr<QProcess>> running_;
};

// The reason QProcess gives for a program that did not start, without the
// name of the system call it failed in and the words Qt puts around it
// ("execv: Permission denied" and "Child process set up failed: execve:
// Permission denied" say "Permission denied").
QString StartFailureReason(const QString &processError);

} // namespace tavrin
