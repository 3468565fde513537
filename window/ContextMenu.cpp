#include "ContextMenu.h"

#include "MenuItems.h"
#include "controls/SkinnedMenu.h"
#include "skins/SkinCatalogue.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

#include <algorithm>

namespace tavrin {

namespace {

// A skin's name in the user's language; the folder and the stored value
// keep the name itself.
QString SkinDisplayName(const SkinEntry &skin)
{
    return QCoreApplication::translate("SkinCatalogue", skin.name.toUtf8().constData());
}

} // namespace

ContextMenu::ContextMenu() = default;

ContextMenu::~ContextMenu() = default;

void ContextMenu::SetStayOnTopChecked(bool on)
{
    stayOnTop_ = on;
    if (menu_)
        stayOnTopItem_->setChecked(on);
}

void ContextMenu::SetSavePositionChecked(bool on)
{
    savePosition_ = on;
    if (menu_)
        savePositionItem_->setChecked(on);
}

void ContextMenu::SetAutostartChecked(bool on)
{
    autostart_ = on;
    if (menu_)
        autostartItem_->setChecked(on);
}

bool ContextMenu::AutostartChecked() const
{
    return menu_ ? autostartItem_->isChecked() : autostart_;
}

bool ContextMenu::StayOnTopChecked() const
{
    return menu_ ? stayOnTopItem_->isChecked() : stayOnTop_;
}

bool ContextMenu::SavePositionChecked() const
{
    return menu_ ? savePositionItem_->isChecked() : savePosition_;
}

void ContextMenu::EnableSkinSubmenu()
{
    skinSubmenuEnabled_ = true;
    if (menu_)
        skins_->menuAction()->setEnabled(true);
}

bool ContextMenu::SkinSubmenuEnabled() const
{
    return menu_ ? skins_->menuAction()->isEnabled() : skinSubmenuEnabled_;
}

void ContextMenu::CheckSkinItem(std::size_t index)
{
    checkedSkin_ = index;
    if (menu_)
        skinItems_->actions().at(qsizetype(index))->setChecked(true);
}

void ContextMenu::SetColor(ColorTarget target, SkinColor color)
{
    const auto kept =
        std::find_if(colors_.begin(), colors_.end(), [target](const auto &c) { return c.first == target; });
    if (kept != colors_.end())
        kept->second = color;
    else
        colors_.emplace_back(target, color);
    if (menu_)
        menu_->SetColor(target, color);
}

void ContextMenu::SetItemCommands(const std::vector<ItemCommand> &commands)
{
    commands_ = commands;
    if (menu_)
        PutItemCommands();
}

void ContextMenu::PopUp(QPoint globalPos)
{
    Made().popup(globalPos);
}

const SkinnedMenu &ContextMenu::Menu() const
{
    return Made();
}

SkinnedMenu &ContextMenu::Made() const
{
    if (!menu_)
        MakeMenu();
    return *menu_;
}

void ContextMenu::MakeMenu() const
{
    menu_ = std::make_unique<SkinnedMenu>();
    menu_->setObjectName(QStringLiteral("contextMenu"));
    stayOnTopItem_ = AddMenuItem(*menu_, "stayOnTopAction", QCoreApplication::translate("ContextMenu", "窗口置顶"));
    stayOnTopItem_->setCheckable(true);
    stayOnTopItem_->setChecked(stayOnTop_);
    savePositionItem_ =
        AddMenuItem(*menu_, "savePositionAction", QCoreApplication::translate("ContextMenu", "退出时保存位置"));
    savePositionItem_->setCheckable(true);
    savePositionItem_->setChecked(savePosition_);
    autostartItem_ = AddMenuItem(*menu_, "autostartAction", QCoreApplication::translate("ContextMenu", "登录时启动"));
    autostartItem_->setCheckable(true);
    autostartItem_->setChecked(autostart_);
    menu_->addSeparator();
    skins_ = menu_->AddSubMenu(QCoreApplication::translate("ContextMenu", "皮肤"));
    skins_->setObjectName(QStringLiteral("skinMenu"));
    skins_->menuAction()->setObjectName(QStringLiteral("skinMenu"));
    skins_->menuAction()->setEnabled(skinSubmenuEnabled_);
    skinItems_ = new QActionGroup(skins_);
    skinItems_->setExclusive(true);
    for (std::size_t i = 0; i < SkinCatalogue().size(); ++i) {
        QAction *item = AddMenuItem(*skins_, SkinCatalogue()[i].itemName, SkinDisplayName(SkinCatalogue()[i]));
        item->setCheckable(true);
        item->setChecked(checkedSkin_ == i);
        skinItems_->addAction(item);
        QObject::connect(item, &QAction::triggered, skins_, [this, i] {
            if (OnChooseSkin)
                OnChooseSkin(i);
        });
    }
    menu_->addSeparator();
    QAction *quit = AddMenuItem(*menu_, "quitAction", QCoreApplication::translate("ContextMenu", "退出"));
    for (const auto &[target, color] : colors_)
        menu_->SetColor(target, color);

    // The window changes the switch and sets its mark to the new state.
    const auto run = [](const std::function<void()> &command) {
        if (command)
            command();
    };
    QObject::connect(stayOnTopItem_, &QAction::triggered, menu_.get(), [this, run] { run(OnToggleStayOnTop); });
    QObject::connect(savePositionItem_, &QAction::triggered, menu_.get(), [this, run] { run(OnToggleSavePosition); });
    QObject::connect(autostartItem_, &QAction::triggered, menu_.get(), [this, run] { run(OnToggleAutostart); });
    QObject::connect(quit, &QAction::triggered, menu_.get(), [this, run] { run(OnQuit); });
    PutItemCommands();
}

void ContextMenu::PutItemCommands() const
{
    for (QAction *action : itemCommands_) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    itemCommands_.clear();
    if (commands_.empty())
        return;
    QAction *first = menu_->actions().value(0);
    for (const ItemCommand &command : commands_) {
        QString shown = command.caption;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto *action = new QAction(shown, menu_.get());
        action->setObjectName(command.objectName);
        // The keys are shown at the item's right and read by screen readers
        // as its shortcut, but never act through the menu: Qt fires an
        // action's shortcut only where a widget other than a menu carries
        // it, or through the action of a menu it sits in, and this menu is
        // nobody's submenu. The window's own shortcuts carry out the keys,
        // with the context menu and without it.
        action->setShortcut(command.shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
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

} // namespace tavrin
