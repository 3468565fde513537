#pragma once

// The window's skinned context menu: the two switches "窗口置顶" (stay on
// top) and "退出时保存位置" (save the position when closing), the switch
// "登录时启动" (start on login, the XDG autostart entry), the skin
// submenu "皮肤" with one item per skin of the catalogue, and "退出".
// The switches show the state the window gives them; a click asks the
// window to change it.

#include "skins/SkinColor.h"
#include "skins/SkinTargets.h"

#include <QPoint>

#include <cstddef>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;

namespace tavrin {

class SkinnedMenu;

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

    void PopUp(QPoint globalPos);
    const SkinnedMenu &Menu() const { return *menu_; }

private:
    std::unique_ptr<SkinnedMenu> menu_;
    QAction *stayOnTop_ = nullptr;
    QAction *savePosition_ = nullptr;
    QAction *autostart_ = nullptr;
    SkinnedMenu *skins_ = nullptr;
    QActionGroup *skinItems_ = nullptr;
};

} // namespace tavrin
