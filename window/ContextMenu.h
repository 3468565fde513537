#pragma once

// The window's skinned context menu: the two switches "窗口置顶" (stay on
// top) and "退出时保存位置" (save the position when closing), the switch
// "登录时启动" (start on login, the XDG autostart entry), the skin
// submenu "皮肤" with one item per skin of the catalogue, and "退出".
// The switches show the state the window gives them; a click asks the
// window to change it. Above them, while the menu is opened on the bar, a
// group of the bar's editing commands for the item clicked on.
//
// The menu's widgets are made the first time it is shown or looked at
// (most starts never open it); until then the switches, the skin marks,
// the colours and the commands are only kept, and given to the widgets
// when they are made.

#include "skins/SkinColor.h"
#include "skins/SkinTargets.h"

#include <QKeySequence>
#include <QPoint>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;

namespace tavrin {

class SkinnedMenu;

// A command of the group at the top of the menu.
struct ItemCommand {
    QString caption;
    QString objectName;
    QKeySequence shortcut; // shown beside the caption; the window handles the keys
    bool enabled = true;
    std::function<void()> run;
};

class ContextMenu {
public:
    ContextMenu();
    ~ContextMenu();
    ContextMenu(const ContextMenu &) = delete;
    ContextMenu &operator=(const ContextMenu &) = delete;

    std::function<void()> OnToggleStayOnTop;
    std::function<void()> OnToggleSavePosition;
    std::function<void()> OnToggleAutostart;
    std::function<void(std::size_t skinIndex)> OnChooseSkin;
    std::function<void()> OnQuit;

    void SetStayOnTopChecked(bool on);
    void SetSavePositionChecked(bool on);
    void SetAutostartChecked(bool on);
    bool AutostartChecked() const;
    bool StayOnTopChecked() const;
    bool SavePositionChecked() const;

    // The skin submenu starts disabled; it is enabled when skins exist.
    void EnableSkinSubmenu();
    bool SkinSubmenuEnabled() const;
    // Checks the item of catalogue entry `index`, unchecking the others.
    void CheckSkinItem(std::size_t index);

    // One of the menu's colours, as a skin gives it.
    void SetColor(ColorTarget target, SkinColor color);

    // Puts the commands at the top of the menu, in a group of their own
    // closed by a separator, in place of the previous group; none removes
    // the group. The menu's own items stay as they are.
    void SetItemCommands(const std::vector<ItemCommand> &commands);

    void PopUp(QPoint globalPos);
    // The menu's widgets, made now if they were not yet.
    const SkinnedMenu &Menu() const;
    bool MenuMade() const { return menu_ != nullptr; }

private:
    SkinnedMenu &Made() const;
    void MakeMenu() const;
    void PutItemCommands() const;

    bool stayOnTop_ = false;
    bool savePosition_ = false;
    bool autostart_ = false;
    bool skinSubmenuEnabled_ = false;
    std::optional<std::size_t> checkedSkin_;
    std::vector<std::pair<ColorTarget, SkinColor>> colors_; // the last colour of each target
    std::vector<ItemCommand> commands_;

    // Made on first use.
    mutable std::unique_ptr<SkinnedMenu> menu_;
    mutable QAction *stayOnTopItem_ = nullptr;
    mutable QAction *savePositionItem_ = nullptr;
    mutable QAction *autostartItem_ = nullptr;
    mutable SkinnedMenu *skins_ = nullptr;
    mutable QActionGroup *skinItems_ = nullptr;
    mutable std::vector<QAction *> itemCommands_; // with the separator after them
};

} // namespace tavrin
