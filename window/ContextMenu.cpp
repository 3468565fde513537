#include "ContextMenu.h"

#include "MenuItems.h"
#include "controls/SkinnedMenu.h"
#include "skins/SkinCatalogue.h"

#include <QAction>
#include <QActionGroup>

namespace tavrin {

ContextMenu::ContextMenu() : menu_(std::make_unique<SkinnedMenu>())
{
    menu_->setObjectName(QStringLiteral("contextMenu"));
    stayOnTop_ = AddMenuItem(*menu_, "stayOnTopAction", QStringLiteral("窗口置顶"));
    stayOnTop_->setCheckable(true);
    savePosition_ = AddMenuItem(*menu_, "savePositionAction", QStringLiteral("退出时保存位置"));
    savePosition_->setCheckable(true);
    autostart_ = AddMenuItem(*menu_, "autostartAction", QStringLiteral("登录时启动"));
    autostart_->setCheckable(true);
    menu_->addSeparator();
    skins_ = menu_->AddSubMenu(QStringLiteral("皮肤"));
    skins_->setObjectName(QStringLiteral("skinMenu"));
    skins_->menuAction()->setObjectName(QStringLiteral("skinMenu"));
    skins_->menuAction()->setEnabled(false);
    skinItems_ = new QActionGroup(skins_);
    skinItems_->setExclusive(true);
    for (std::size_t i = 0; i < SkinCatalogue().size(); ++i) {
        QAction *item = AddMenuItem(*skins_, SkinCatalogue()[i].itemName, SkinCatalogue()[i].name);
        item->setCheckable(true);
        skinItems_->addAction(item);
        QObject::connect(item, &QAction::triggered, skins_, [this, i] { OnChooseSkin(i); });
    }
    menu_->addSeparator();
    QAction *quit = AddMenuItem(*menu_, "quitAction", QStringLiteral("退出"));

    // The window changes the switch and sets its mark to the new state.
    QObject::connect(stayOnTop_, &QAction::triggered, menu_.get(), [this] { OnToggleStayOnTop(); });
    QObject::connect(savePosition_, &QAction::triggered, menu_.get(), [this] { OnToggleSavePosition(); });
    QObject::connect(autostart_, &QAction::triggered, menu_.get(), [this] { OnToggleAutostart(); });
    QObject::connect(quit, &QAction::triggered, menu_.get(), [this] { OnQuit(); });
}

ContextMenu::~ContextMenu() = default;

void ContextMenu::SetStayOnTopChecked(bool on)
{
    stayOnTop_->setChecked(on);
}

void ContextMenu::SetSavePositionChecked(bool on)
{
    savePosition_->setChecked(on);
}

void ContextMenu::SetAutostartChecked(bool on)
{
    autostart_->setChecked(on);
}

bool ContextMenu::AutostartChecked() const
{
    return autostart_->isChecked();
}

bool ContextMenu::StayOnTopChecked() const
{
    return stayOnTop_->isChecked();
}

bool ContextMenu::SavePositionChecked() const
{
    return savePosition_->isChecked();
}

void ContextMenu::EnableSkinSubmenu()
{
    skins_->menuAction()->setEnabled(true);
}

bool ContextMenu::SkinSubmenuEnabled() const
{
    return skins_->menuAction()->isEnabled();
}

void ContextMenu::CheckSkinItem(std::size_t index)
{
    skinItems_->actions().at(qsizetype(index))->setChecked(true);
}

void ContextMenu::SetColor(ColorTarget target, SkinColor color)
{
    menu_->SetColor(target, color);
}

void ContextMenu::SetItemCommands(const std::vector<ItemCommand> &commands)
{
    for (QAction *action : itemCommands_) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    itemCommands_.clear();
    if (commands.empty())
        return;
    QAction *first = menu_->actions().value(0);
    for (const ItemCommand &command : commands) {
        QString shown = command.caption;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto *action = new QAction(shown, menu_.get());
        action->setObjectName(command.objectName);
        action->setShortcut(command.shortcut);
        action->setShortcutContext(Qt::WidgetShortcut); // shown only: the window has the keys
        action->setEnabled(command.enabled);
        const std::function<void()> run = command.run;
        QObject::connect(action, &QAction::triggered, menu_.get(), [run] {
            if (run)
                run();
        });
        menu_->insertAction(first, action);
        itemCommands_.push_back(action);
    }
    itemCommands_.push_back(menu_->insertSeparator(first));
}

void ContextMenu::PopUp(QPoint globalPos)
{
    menu_->popup(globalPos);
}

} // namespace tavrin
