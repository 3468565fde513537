#pragma once

// The launcher window on a Wayland compositor with the wlr layer shell,
// through the program's shell-integration plugin (desktop/layershell) on
// Qt 6.4, through KDE's LayerShellQt on Qt 6.8 and later: a layer surface whose place follows the window's position, on
// the overlay layer when it stays on top, else on the top layer, taking the keyboard when clicked. Off such a session
// every function does nothing.

#include <QString>

class QWidget;

namespace tavrin::wayland {

// Chooses the native Wayland platform with the program's layer-shell
// plugin (in `pluginFolder`/wayland-shell-integration) for the application
// object made next: call before it is made. Qt reads the choice from the
// environment, the shell integration's part when the first window is
// shown; ForgetPlatformChoice, called after that, takes it out again, so
// that the programs the launcher starts do not inherit it.
void ChooseLayerShell(const QString &pluginFolder);
void ForgetPlatformChoice();

// True when the application runs as a native Wayland client with the
// program's layer-shell plugin.
bool LayerShellSession();

// Marks the window as the layer surface; call before its first show.
void PrepareLayerWindow(QWidget *window, bool stayOnTop);

void SetLayerStaysOnTop(QWidget *window, bool on);

// The window, brought into view by the user's command (not by a click on
// it), takes the keyboard until it next hides.
void LendKeyboard(QWidget *window);

} // namespace tavrin::wayland
