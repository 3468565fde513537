#pragma once

// The tray icon and its menu: "显示" shows the window, "隐藏" hides it,
// "退出" quits. A single click on the icon opens the menu at the pointer,
// a double click shows the window.

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace tavrin {

class TrayIcon;

class TrayMenu {
public:
    TrayMenu();
    ~TrayMenu();
    TrayMenu(const TrayMenu &) = delete;
    TrayMenu &operator=(const TrayMenu &) = delete;

    // Each command runs through the window's error-box guard.
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void()> OnQuit;

    // The program's icon and the window title as the tip.
    void SetIconAndTip(const QIcon &icon, const QString &tip);
    // Puts the icon up (looking for a tray host takes a few milliseconds
    // and a question on the session bus: the window shows first). Asked
    // whether the tray is available before this, the icon starts then.
    void StartIcon();
    // Whether a tray host shows the icon now.
    bool Available() const;
    void OpenMenuAtPointer();
    void HideIcon();

    // The menu, made now if it was not yet (it is made when first needed).
    const QMenu &Menu() const { return Made(); }
    bool MenuMade() const { return menu_ != nullptr; }

private:
    QMenu &Made() const;

    mutable std::unique_ptr<QMenu> menu_;
    std::unique_ptr<TrayIcon> icon_;
};

} // namespace tavrin
