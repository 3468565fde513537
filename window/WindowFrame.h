#pragma once

// The launcher window's frame: a 26-pixel title strip (left piece with the
// title text, a stretched middle, the hide and close buttons on the right),
// 8-pixel borders on the left, right and bottom, and the centre holding the
// background picture with the launcher bar over it. Every picture and
// colour a skin changes lands here (SkinTargets); the built-in default look
// goes through the same targets.

#include "skins/SkinTargets.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QLabel;
class QWidget;

namespace tavrin {

class ColorPanel;
class ContextMenu;
class ImageButton;
class ImageList;
class LauncherBar;
class PictureBox;
class SkinCursor;

class WindowFrame : public SkinTargets {
public:
    // Builds the frame's controls inside `window`; menu colours of a skin go
    // to `contextMenu`.
    WindowFrame(QWidget &window, ContextMenu &contextMenu);
    ~WindowFrame() override;
    WindowFrame(const WindowFrame &) = delete;
    WindowFrame &operator=(const WindowFrame &) = delete;

    // Places every strip and picture for the window's current size.
    void LayOut();
    // The built-in look: frame pieces, button pictures and stock pictures.
    void ApplyDefaultLook();

    void SetTitle(const QString &text);
    QString Title() const;

    LauncherBar &Bar() { return *bar_; }
    const LauncherBar &Bar() const { return *bar_; }
    ImageList &EntryPictures() { return *entryPictures_; }
    ImageList &StockPictures() { return *stockPictures_; }
    const ImageList &StockPictures() const { return *stockPictures_; }

    // The busy pointer over the window in place of the skin's cursor (or
    // the default arrow), or that cursor back.
    void ShowBusyCursor(bool busy);

    std::function<void()> OnCloseButton;
    std::function<void()> OnHideButton;
    // A press and a move on the frame's pictures or the title text: the
    // window is dragged by them.
    std::function<void(QPoint globalPos)> OnDragPress;
    std::function<void(QPoint globalPos, Qt::MouseButtons buttons)> OnDragMove;

    // SkinTargets
    void SetColor(ColorTarget target, SkinColor color) override;
    void SetPicture(PictureTarget target, Raster picture) override;
    void SetSkinCursor(std::optional<CursorFile> cursor) override;
    void SetCursorNumbersToSkinCursor() override;
    void RepaintBar() override;

    // A picture already in Qt's form, as the default look gives it.
    void SetPicture(PictureTarget target, const QImage &picture);

private:
    class TitleDragFilter;

    PictureBox *PictureOf(PictureTarget target) const;

    QWidget &window_;
    ContextMenu &contextMenu_;
    ColorPanel *titleStrip_, *titleLeft_, *titleMiddle_, *titleButtons_;
    ColorPanel *bottomStrip_, *bottomLeft_, *bottomMiddle_, *bottomRight_;
    ColorPanel *leftBorder_, *rightBorder_, *centre_;
    PictureBox *titleLeftPicture_, *titleMiddlePicture_, *titleRightPicture_;
    PictureBox *leftBorderPicture_, *rightBorderPicture_;
    PictureBox *bottomLeftPicture_, *bottomMiddlePicture_, *bottomRightPicture_;
    PictureBox *backgroundPicture_;
    QLabel *title_;
    ImageButton *closeButton_, *hideButton_;
    LauncherBar *bar_;
    std::unique_ptr<ImageList> entryPictures_, stockPictures_;
    std::unique_ptr<SkinCursor> skinCursor_;
    std::unique_ptr<TitleDragFilter> titleDragFilter_;
};

} // namespace tavrin
