#include "LauncherShortcut.h"

#include "controls/MessageBoxes.h"
#include "startup/ShortcutSetting.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

namespace tavrin {

namespace {

// The notice stays on the screen until it is answered, but holds up
// nothing: the launcher and its bar stay usable meanwhile.
void ShowTakenNotice(const QString &message)
{
    QMessageBox *box = MakeNoticeBox(message, kErrorBoxCaption).release();
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

} // namespace

LauncherShortcut::LauncherShortcut(std::function<void()> onPress)
    : ShowMessage(ShowTakenNotice), shortcut_(grabs_, std::move(onPress))
{
}

QString LauncherShortcut::TakenMessage(const QString &keys)
{
    return QCoreApplication::translate("LauncherShortcut", "全局快捷键 %1 已被其他程序占用。").arg(keys);
}

x11::ShortcutStatus LauncherShortcut::Load(const QString &folder)
{
    const x11::ShortcutStatus status = shortcut_.Set(ReadShortcutSetting(folder));
    switch (status.state) {
    case x11::ShortcutState::Off:
    case x11::ShortcutState::Active: break;
    case x11::ShortcutState::Taken:
        if (ShowMessage)
            ShowMessage(TakenMessage(status.keys));
        break;
    case x11::ShortcutState::Unusable:
    case x11::ShortcutState::NoKey:
    case x11::ShortcutState::Failed:
        std::fprintf(stderr, "tavrin: %s\n",
                     qPrintable(QCoreApplication::translate("LauncherShortcut", "no global shortcut (%1): %2")
                                    .arg(ShortcutSettingPath(folder), status.reason)));
        break;
    }
    return status;
}

} // namespace tavrin
