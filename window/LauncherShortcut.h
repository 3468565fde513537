#pragma once

// The launcher's global shortcut: the combination stored in the launcher's
// folder (startup/ShortcutSetting.h), grabbed on the X display; a press
// runs the callback (the window's toggle). A combination another program
// holds is told once, each time it is loaded, in a notice box that leaves
// the launcher usable, and the launcher carries on without a shortcut; a
// text that names no usable combination is reported on stderr.

#include "x11/GlobalShortcut.h"
#include "x11/X11KeyGrabs.h"

#include <QString>

#include <functional>

namespace tavrin {

class LauncherShortcut {
public:
    explicit LauncherShortcut(std::function<void()> onPress);

    // Reads tavrin.ini of the folder and grabs its combination in place of
    // the one there was.
    x11::ShortcutStatus Load(const QString &folder);

    // How a taken combination is told; tests record the message instead.
    std::function<void(const QString &message)> ShowMessage;

    // "全局快捷键 <keys> 已被其他程序占用。"
    static QString TakenMessage(const QString &keys);

private:
    x11::X11KeyGrabs grabs_;
    x11::GlobalShortcut shortcut_;
};

} // namespace tavrin
