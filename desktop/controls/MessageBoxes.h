#pragma once

// The two message boxes of the program: the error box that shows an error
// that escaped a handler, and the plain notice shown to a second copy.

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace tavrin {

// Caption of every error box.
inline const QString kErrorBoxCaption = QStringLiteral("Tavrin");

// Object names of the boxes, for finding them in a running program.
inline const QString kErrorBoxObjectName = QStringLiteral("ErrorBox");
inline const QString kNoticeBoxObjectName = QStringLiteral("NoticeBox");
inline const QString kLaunchNoticeObjectName = QStringLiteral("LaunchNotice");

// The text of the error box: the message, with "." appended when the
// message is not empty and its last character's code lies above that of
// ".".
QString ErrorBoxText(const QString &message);

// The error box, built but not shown: ErrorBoxText(message), caption
// "Tavrin", stop icon, a single OK button, application modal. With no
// owner it is owned by the active window, if there is one. The box is a
// child of the owner's window, so it opens above that window; when the
// window stays on top (x11::SetStayOnTop), so does the box.
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget *owner, const QString &message);

// Shows the error box and returns when the user has dismissed it.
void ShowErrorBox(QWidget *owner, const QString &message);

// The notice box, built but not shown: the text unchanged, the caption,
// no icon, a single OK button, no owner; it stays on top, so that a
// launcher kept on top does not cover it.
std::unique_ptr<QMessageBox> MakeNoticeBox(const QString &text, const QString &caption);

// Shows the notice box and returns when the user has dismissed it.
void ShowNotice(const QString &text, const QString &caption);

// The text of the launch notice: the target and why it did not open.
QString LaunchNoticeText(const QString &target, const QString &reason);

// The launch notice, built but not shown: the text, caption "Tavrin", the
// warning icon, a single OK button, above the owner's window like the
// error box but not modal: the owner stays usable.
std::unique_ptr<QMessageBox> MakeLaunchNotice(QWidget *owner, const QString &text);

// Shows the launch notice and returns at once. A launch notice of the same
// owner that is still open gives way to it: one notice, the latest.
void ShowLaunchNotice(QWidget *owner, const QString &text);

} // namespace tavrin
