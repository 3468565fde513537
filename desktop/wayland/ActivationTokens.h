#pragma once

// Activation tokens (xdg-activation) for the programs the launcher starts
// on a native Wayland session. Handed to a program in its environment
// (XDG_ACTIVATION_TOKEN, and DESKTOP_STARTUP_ID for older toolkits), a
// token lets the compositor give the program the focus as the answer to
// the user's click. Qt 6.4 has no public way to ask for one: the
// layer-shell plugin asks the compositor, through the window's properties
// (LayerWindowProperties.h).

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class QWindow;

namespace tavrin::wayland {

class ActivationTokens {
public:
    // A token for a program about to be started from `window` (the layer
    // surface) by the user's last click or key press, waiting up to `bound`
    // for the compositor's answer; the user's input waits meanwhile.
    // `appId` names the program when known (its desktop file's name).
    // Nothing at once off a layer-shell session or when the compositor has
    // no xdg-activation; nothing either when the answer comes too late.
    std::optional<QString> Request(QWindow *window, std::chrono::milliseconds bound, const QString &appId = {});

private:
    unsigned requests_ = 0;
};

// The environment items ("NAME=value") that hand `token` to a program.
QStringList TokenEnvironment(const QString &token);

} // namespace tavrin::wayland
