#pragma once

// Feedback while a started program comes up: the desktop is told of each
// launch (on X11 through startup notification, desktop/x11), the program
// gets the launch's startup id in DESKTOP_STARTUP_ID, and the launcher
// shows a busy pointer while launches are pending. The window talks to
// this interface only; NoLaunchFeedback stands where the desktop takes no
// such messages (Wayland, no display).

#include "launch/LaunchDescription.h"

#include <QProcessEnvironment>
#include <QString>

#include <functional>

namespace tavrin {

class LaunchFeedback {
public:
    virtual ~LaunchFeedback() = default;

    // Tells the desktop that the launch begins. Returns the startup id the
    // started programs get, or the empty text when there is none.
    virtual QString Begin(const LaunchDescription &launch) = 0;
    // The launch of that id started nothing: its feedback ends at once.
    virtual void Cancel(const QString &id) = 0;

    // Called with true when the pointer over the launcher is to show that
    // launches are pending, with false when no longer.
    std::function<void(bool busy)> OnBusyChanged;

protected:
    LaunchFeedback() = default;
    LaunchFeedback(const LaunchFeedback &) = default;
    LaunchFeedback &operator=(const LaunchFeedback &) = default;
};

class NoLaunchFeedback final : public LaunchFeedback {
public:
    QString Begin(const LaunchDescription &) override { return {}; }
    void Cancel(const QString &) override {}
};

// The environment of the programs started for the launch: `environment`
// with DESKTOP_STARTUP_ID set to the id, or without that variable when the
// id is empty, and never an XDG_ACTIVATION_TOKEN (an id or a token belongs
// to one launch: one the launcher itself was started with is none of
// theirs; a fresh token is added by the caller).
QProcessEnvironment StartupEnvironment(QProcessEnvironment environment, const QString &id);

} // namespace tavrin
