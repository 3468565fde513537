#pragma once

// SkinnedMenu: a popup menu drawn in its own flat look. A 26-pixel bar
// runs down the left side with a left-to-right gradient from BarColor to
// BarToColor; items are 21 pixels high on a white field, separators 5
// pixels high with a line in SeparatorColor; the highlighted item is
// filled with SelectedColor, framed in SelectedBorderColor and written in
// SelectedFontColor; other enabled items are written in FontColor,
// disabled ones in grey. A black 1-pixel border surrounds the menu. Check
// marks and radio dots sit in the bar. Captions are drawn as they are: an
// '&' is shown, not turned into an access key. An item's keys (the text
// after a tab in its caption, or the shortcut it shows) stand at its right,
// right-aligned in the room QMenu keeps for them.
//
// The colours are plain stored values that take effect the next time the
// menu is drawn; a submenu made with AddSubMenu shares them.

#include "controls/QtColor.h"
#include "skins/SkinTargets.h"

#include <QMenu>

namespace tavrin {

struct SkinnedMenuColors {
    SkinColor barColor = 16773057;
    SkinColor barToColor = 16773057;
    SkinColor color = clWhite;
    SkinColor fontColor = 13864729;
    SkinColor selectedBorderColor = 16505717;
    SkinColor selectedColor = 16773057;
    SkinColor selectedFontColor = 13864729;
    SkinColor separatorColor = 16773057;
    SkinColor borderColor = clBlack;
};

class SkinnedMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int kItemHeight = 21;
    static constexpr int kSeparatorHeight = 5;
    static constexpr int kBarWidth = 26;
    static constexpr int kBorderWidth = 1;

    explicit SkinnedMenu(QWidget *parent = nullptr);
    explicit SkinnedMenu(const QString &title, QWidget *parent = nullptr);

    // Adds a submenu with the given caption that is drawn like this menu
    // and follows its colours. The menu owns it.
    SkinnedMenu *AddSubMenu(const QString &title);

    void SetBarColor(SkinColor color);
    void SetBarToColor(SkinColor color);
    void SetFontColor(SkinColor color);
    void SetSelectedBorderColor(SkinColor color);
    void SetSelectedColor(SkinColor color);
    void SetSelectedFontColor(SkinColor color);
    void SetSeparatorColor(SkinColor color);
    // Sets the colour a skin gives for `target`; false when the target is
    // not one of the menu's.
    bool SetColor(ColorTarget target, SkinColor color);

    const SkinnedMenuColors &Colors() const { return m_colors; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    template <typename Apply> void ChangeColors(Apply apply);

    void PaintBar(QPainter &painter) const;
    void PaintSeparator(QPainter &painter, const QRect &itemRect) const;
    void PaintItem(QPainter &painter, QAction *action, const QRect &itemRect) const;
    void PaintCheck(QPainter &painter, const QAction *action, const QRect &itemRect, const QColor &ink) const;
    void PaintSubMenuArrow(QPainter &painter, const QRect &itemRect, const QColor &ink) const;

    SkinnedMenuColors m_colors;
};

} // namespace tavrin
