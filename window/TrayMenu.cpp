#include "TrayMenu.h"

#include "DefaultLook.h"
#include "MenuItems.h"
#include "controls/TrayIcon.h"
#include "wayland/LayerWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace tavrin {

TrayMenu::TrayMenu() : icon_(std::make_unique<TrayIcon>(PlaceholderTrayIcon(), nullptr, TrayIcon::Begin::OnStart))
{
    icon_->setObjectName(QStringLiteral("trayIcon"));
    icon_->SetPopupMenuMaker([this] { return &Made(); });
    // Natively on Wayland the menu cannot come at the pointer (a client
    // learns no position outside its own surfaces, and a popup needs a
    // window of ours to hang from, hidden in the tray): there a click on
    // the icon shows the window, and the panel shows the icon's menu on a
    // right-click.
    icon_->OnClick = [this] {
        if (wayland::LayerShellSession())
            OnShow();
        else
            OpenMenuAtPointer();
    };
    icon_->OnDblClick = [this] { OnShow(); };
}

QMenu &TrayMenu::Made() const
{
    if (menu_)
        return *menu_;
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("trayMenu"));
    QAction *show = AddMenuItem(*menu_, "showAction", QCoreApplication::translate("TrayMenu", "显示"));
    QAction *hide = AddMenuItem(*menu_, "hideAction", QCoreApplication::translate("TrayMenu", "隐藏"));
    menu_->addSeparator();
    QAction *quit = AddMenuItem(*menu_, "quitAction", QCoreApplication::translate("TrayMenu", "退出"));
    QObject::connect(show, &QAction::triggered, menu_.get(), [this] { OnShow(); });
    QObject::connect(hide, &QAction::triggered, menu_.get(), [this] { OnHide(); });
    QObject::connect(quit, &QAction::triggered, menu_.get(), [this] { OnQuit(); });
    return *menu_;
}

TrayMenu::~TrayMenu() = default;

void TrayMenu::SetIconAndTip(const QIcon &icon, const QString &tip)
{
    icon_->SetIcon(icon);
    icon_->SetHint(tip);
}

void TrayMenu::StartIcon()
{
    icon_->Start();
}

bool TrayMenu::Available() const
{
    return icon_->Available();
}

void TrayMenu::OpenMenuAtPointer()
{
    Made().popup(QCursor::pos());
}

void TrayMenu::HideIcon()
{
    icon_->Hide();
}

} // namespace tavrin
