#include "WindowFrame.h"

#include "ContextMenu.h"
#include "DefaultLook.h"
#include "controls/CjkFont.h"
#include "controls/ColorPanel.h"
#include "controls/ImageButton.h"
#include "controls/PictureBox.h"
#include "controls/QtColor.h"
#include "launcherbar/EntryIcons.h"
#include "launcherbar/LauncherBar.h"
#include "pictures/ImageList.h"
#include "pictures/RasterImage.h"
#include "pictures/SkinCursor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace tavrin {

namespace {

constexpr int TitleHeight = 26;
constexpr int EdgeWidth = 8;
constexpr int TitleLeftWidth = 57;
constexpr int TitleButtonsWidth = 81;

ColorPanel *MakePanel(QWidget *parent, const char *name)
{
    auto *panel = new ColorPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

PictureBox *MakePicture(QWidget *parent, const char *name, bool stretch)
{
    auto *picture = new PictureBox(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->SetStretch(stretch);
    return picture;
}

ImageButton *MakeButton(QWidget *parent, const char *name, QRect geometry)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace

// The title text passes presses and moves on to the drag, like the
// pictures around it.
class WindowFrame::TitleDragFilter : public QObject {
public:
    explicit TitleDragFilter(WindowFrame &frame) : frame_(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            if (frame_.OnDragPress)
                frame_.OnDragPress(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (frame_.OnDragMove)
                frame_.OnDragMove(mouse->globalPosition().toPoint(), mouse->buttons());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WindowFrame &frame_;
};

WindowFrame::WindowFrame(QWidget &window, ContextMenu &contextMenu) : window_(window), contextMenu_(contextMenu)
{
    titleStrip_ = MakePanel(&window, "titleStrip");
    titleLeft_ = MakePanel(titleStrip_, "titleLeft");
    titleLeftPicture_ = MakePicture(titleLeft_, "titleLeftPicture", false);
    title_ = new QLabel(QStringLiteral("Tavrin"), titleLeft_);
    title_->setObjectName(QStringLiteral("titleLabel"));
    title_->setAttribute(Qt::WA_TranslucentBackground);
    title_->setFont(CjkFont());
    title_->move(8, 8);
    title_->adjustSize();
    titleButtons_ = MakePanel(titleStrip_, "titleButtons");
    titleRightPicture_ = MakePicture(titleButtons_, "titleRightPicture", true);
    hideButton_ = MakeButton(titleButtons_, "hideButton", QRect(14, 6, 28, 15));
    closeButton_ = MakeButton(titleButtons_, "closeButton", QRect(45, 6, 28, 15));
    hideButton_->setAccessibleName(QCoreApplication::translate("WindowFrame", "隐藏"));
    closeButton_->setAccessibleName(QCoreApplication::translate("WindowFrame", "关闭"));
    titleMiddle_ = MakePanel(titleStrip_, "titleMiddle");
    titleMiddlePicture_ = MakePicture(titleMiddle_, "titleMiddlePicture", true);

    bottomStrip_ = MakePanel(&window, "bottomStrip");
    bottomLeft_ = MakePanel(bottomStrip_, "bottomLeft");
    bottomLeftPicture_ = MakePicture(bottomLeft_, "bottomLeftPicture", false);
    bottomRight_ = MakePanel(bottomStrip_, "bottomRight");
    bottomRightPicture_ = MakePicture(bottomRight_, "bottomRightPicture", false);
    bottomMiddle_ = MakePanel(bottomStrip_, "bottomMiddle");
    bottomMiddlePicture_ = MakePicture(bottomMiddle_, "bottomMiddlePicture", true);

    leftBorder_ = MakePanel(&window, "leftBorder");
    leftBorderPicture_ = MakePicture(leftBorder_, "leftBorderPicture", true);
    rightBorder_ = MakePanel(&window, "rightBorder");
    rightBorderPicture_ = MakePicture(rightBorder_, "rightBorderPicture", true);

    centre_ = MakePanel(&window, "centre");
    backgroundPicture_ = MakePicture(centre_, "backgroundPicture", true);
    bar_ = new LauncherBar(centre_);
    bar_->setObjectName(QStringLiteral("launcherBar"));

    entryPictures_ = std::make_unique<ImageList>(QSize(24, 24));
    stockPictures_ = std::make_unique<ImageList>(QSize(24, 24));
    skinCursor_ = std::make_unique<SkinCursor>();
    skinCursor_->AnimateWhileOver(&window_);

    // The window is dragged by every frame picture but the bottom corners,
    // and by the title text.
    for (PictureBox *picture : {titleLeftPicture_, titleMiddlePicture_, titleRightPicture_, leftBorderPicture_,
                                rightBorderPicture_, bottomMiddlePicture_}) {
        picture->OnMouseDown = [this](QPoint global, Qt::MouseButton, Qt::MouseButtons) {
            if (OnDragPress)
                OnDragPress(global);
        };
        picture->OnMouseMove = [this](QPoint global, Qt::MouseButtons buttons) {
            if (OnDragMove)
                OnDragMove(global, buttons);
        };
    }
    titleDragFilter_ = std::make_unique<TitleDragFilter>(*this);
    title_->installEventFilter(titleDragFilter_.get());
    closeButton_->OnClick = [this] {
        if (OnCloseButton)
            OnCloseButton();
    };
    hideButton_->OnClick = [this] {
        if (OnHideButton)
            OnHideButton();
    };
}

WindowFrame::~WindowFrame()
{
    title_->removeEventFilter(titleDragFilter_.get());
}

void WindowFrame::LayOut()
{
    const int w = window_.width();
    const int h = window_.height();
    const int centre = std::max(0, h - TitleHeight - EdgeWidth);

    titleStrip_->setGeometry(0, 0, w, TitleHeight);
    titleLeft_->setGeometry(0, 0, TitleLeftWidth, TitleHeight);
    titleButtons_->setGeometry(w - TitleButtonsWidth, 0, TitleButtonsWidth, TitleHeight);
    titleMiddle_->setGeometry(TitleLeftWidth, 0, std::max(0, w - TitleLeftWidth - TitleButtonsWidth), TitleHeight);
    titleLeftPicture_->setGeometry(0, 0, TitleLeftWidth, TitleHeight);
    titleRightPicture_->setGeometry(0, 0, TitleButtonsWidth, TitleHeight);
    titleMiddlePicture_->setGeometry(0, 0, titleMiddle_->width(), TitleHeight);
    titleLeftPicture_->lower();

    bottomStrip_->setGeometry(0, h - EdgeWidth, w, EdgeWidth);
    bottomLeft_->setGeometry(0, 0, EdgeWidth, EdgeWidth);
    bottomRight_->setGeometry(w - EdgeWidth, 0, EdgeWidth, EdgeWidth);
    bottomMiddle_->setGeometry(EdgeWidth, 0, std::max(0, w - 2 * EdgeWidth), EdgeWidth);
    bottomLeftPicture_->setGeometry(0, 0, EdgeWidth, EdgeWidth);
    bottomRightPicture_->setGeometry(0, 0, EdgeWidth, EdgeWidth);
    bottomMiddlePicture_->setGeometry(0, 0, bottomMiddle_->width(), EdgeWidth);

    leftBorder_->setGeometry(0, TitleHeight, EdgeWidth, centre);
    rightBorder_->setGeometry(w - EdgeWidth, TitleHeight, EdgeWidth, centre);
    leftBorderPicture_->setGeometry(0, 0, EdgeWidth, centre);
    rightBorderPicture_->setGeometry(0, 0, EdgeWidth, centre);

    centre_->setGeometry(EdgeWidth, TitleHeight, std::max(0, w - 2 * EdgeWidth), centre);
    backgroundPicture_->setGeometry(0, 0, centre_->width(), centre);
    bar_->setGeometry(0, 0, centre_->width(), centre);
    bar_->raise();
}

void WindowFrame::ApplyDefaultLook()
{
    // The frame pieces are decoded when first drawn: a skin given at start
    // replaces them before that.
    for (const DefaultPicture &picture : DefaultPictures()) {
        if (PictureBox *box = PictureOf(picture.target))
            box->SetPictureMaker([resource = picture.resource] { return ResourcePicture(resource); });
        else
            SetPicture(picture.target, ResourcePicture(picture.resource));
    }
    // The bar starts with a default header bitmap of its own.
    LoadStockPictures(*stockPictures_);
}

void WindowFrame::SetTitle(const QString &text)
{
    title_->setText(text);
    title_->adjustSize();
}

QString WindowFrame::Title() const
{
    return title_->text();
}

void WindowFrame::SetColor(ColorTarget target, SkinColor color)
{
    if (target == ColorTarget::TitleFont) {
        QPalette palette = title_->palette();
        palette.setColor(QPalette::WindowText, ToQColor(color, palette.color(QPalette::WindowText)));
        title_->setPalette(palette);
        return;
    }
    if (!bar_->SetColor(target, color))
        contextMenu_.SetColor(target, color);
}

PictureBox *WindowFrame::PictureOf(PictureTarget target) const
{
    switch (target) {
    case PictureTarget::TitleLeft: return titleLeftPicture_;
    case PictureTarget::TitleMiddle: return titleMiddlePicture_;
    case PictureTarget::TitleRight: return titleRightPicture_;
    case PictureTarget::BorderLeft: return leftBorderPicture_;
    case PictureTarget::BorderRight: return rightBorderPicture_;
    case PictureTarget::BottomLeft: return bottomLeftPicture_;
    case PictureTarget::BottomMiddle: return bottomMiddlePicture_;
    case PictureTarget::BottomRight: return bottomRightPicture_;
    case PictureTarget::Background: return backgroundPicture_;
    default: return nullptr;
    }
}

void WindowFrame::SetPicture(PictureTarget target, Raster picture)
{
    SetPicture(target, ToQImage(std::move(picture)));
}

void WindowFrame::SetPicture(PictureTarget target, const QImage &image)
{
    if (PictureBox *box = PictureOf(target)) {
        box->SetPicture(image);
        return;
    }
    switch (target) {
    case PictureTarget::CloseNormal: closeButton_->SetPictureNormal(image); break;
    case PictureTarget::CloseEnter: closeButton_->SetPictureEnter(image); break;
    case PictureTarget::CloseDown: closeButton_->SetPictureDown(image); break;
    case PictureTarget::MinimizeNormal: hideButton_->SetPictureNormal(image); break;
    case PictureTarget::MinimizeEnter: hideButton_->SetPictureEnter(image); break;
    case PictureTarget::MinimizeDown: hideButton_->SetPictureDown(image); break;
    case PictureTarget::HeaderBitmap: bar_->SetHeaderBitmap(image); break;
    default: break;
    }
}

void WindowFrame::SetSkinCursor(std::optional<CursorFile> cursor)
{
    skinCursor_->SetCursor(std::move(cursor));
}

void WindowFrame::ShowBusyCursor(bool busy)
{
    skinCursor_->SetBusy(busy);
}

void WindowFrame::SetCursorNumbersToSkinCursor()
{
    skinCursor_->Attach(std::vector<QWidget *>{&window_, bar_, titleStrip_, bottomStrip_, leftBorder_, rightBorder_,
                                               titleLeft_, titleButtons_, titleMiddle_, bottomLeft_, bottomRight_,
                                               bottomMiddle_});
}

void WindowFrame::RepaintBar()
{
    bar_->repaint();
}

} // namespace tavrin
