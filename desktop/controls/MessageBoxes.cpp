#include "controls/MessageBoxes.h"

#include "controls/CjkFont.h"
#include "x11/X11Desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace tavrin {

namespace {

// A box belongs to its owner's window: Qt makes it transient for that
// window (WM_TRANSIENT_FOR), so the window manager centres it there and
// stacks it above the window. A window kept on top stands in the window
// manager's top layer, out of reach of an ordinary box: the box joins that
// layer too. A box without an owner has no window to open above, so it
// stays on top of everything.
std::unique_ptr<QMessageBox> MakeBox(QWidget *owner, QMessageBox::Icon icon, const QString &text,
                                     const QString &caption, const QString &objectName)
{
    QWidget *ownerWindow = owner != nullptr ? owner->window() : nullptr;
    auto box = std::make_unique<QMessageBox>(icon, caption, text, QMessageBox::Ok, ownerWindow);
    box->setObjectName(objectName);
    box->setTextFormat(Qt::PlainText);
    // QMessageBox sets its window flags anew here, so the stay-on-top flag
    // comes after it.
    box->setWindowModality(Qt::ApplicationModal);
    if (ownerWindow == nullptr || x11::StaysOnTop(ownerWindow))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->setFont(CjkFont());
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    // A box shown while the main window is hidden in the tray must not end
    // the application when it closes as the last visible window.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    return box;
}

// Runs the box modally. Should its owner be destroyed meanwhile, the owner
// has taken the box with it. Once the box is answered, the keyboard goes
// back to the owner's window, where the user was: a window manager that
// will not focus a panel-like window by itself would otherwise leave the
// program without focus, and Qt, noticing that late, closes whatever menu
// the user has opened meanwhile.
void ExecAndDispose(std::unique_ptr<QMessageBox> box)
{
    const QPointer<QMessageBox> alive(box.get());
    const QPointer<QWidget> owner(box->parentWidget());
    box->exec();
    if (alive.isNull())
        static_cast<void>(box.release());
    if (!owner.isNull() && owner->isVisible())
        owner->activateWindow();
}

} // namespace

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget *owner, const QString &message)
{
    if (owner == nullptr)
        owner = QApplication::activeWindow();
    return MakeBox(owner, QMessageBox::Critical, ErrorBoxText(message), kErrorBoxCaption, kErrorBoxObjectName);
}

void ShowErrorBox(QWidget *owner, const QString &message)
{
    ExecAndDispose(MakeErrorBox(owner, message));
}

std::unique_ptr<QMessageBox> MakeNoticeBox(const QString &text, const QString &caption)
{
    return MakeBox(nullptr, QMessageBox::NoIcon, text, caption, kNoticeBoxObjectName);
}

void ShowNotice(const QString &text, const QString &caption)
{
    ExecAndDispose(MakeNoticeBox(text, caption));
}

QString LaunchNoticeText(const QString &target, const QString &reason)
{
    if (target.isEmpty())
        return reason;
    return QCoreApplication::translate("LaunchNotice", "无法打开“%1”：%2").arg(target, reason);
}

std::unique_ptr<QMessageBox> MakeLaunchNotice(QWidget *owner, const QString &text)
{
    auto box = MakeBox(owner, QMessageBox::Warning, text, kErrorBoxCaption, kLaunchNoticeObjectName);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose, true);
    return box;
}

void ShowLaunchNotice(QWidget *owner, const QString &text)
{
    QWidget *ownerWindow = owner != nullptr ? owner->window() : nullptr;
    if (ownerWindow != nullptr) {
        for (QMessageBox *earlier :
             ownerWindow->findChildren<QMessageBox *>(kLaunchNoticeObjectName, Qt::FindDirectChildrenOnly))
            earlier->close();
    }
    MakeLaunchNotice(owner, text).release()->show();
}

} // namespace tavrin
