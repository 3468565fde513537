#include "launcherbar/LauncherBar.h"

#include "launcherbar/EntryIcons.h"
#include "launcherbar/LauncherBarAccessible.h"

#include "controls/CjkFont.h"
#include "pictures/ImageList.h"
#include "pictures/KnownFormatPicture.h"
#include "pictures/RoundedPolyline.h"
#include "controls/QtColor.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace tavrin {

namespace {

constexpr int StatusButtonSize = 16;  // diameter of the round status button
constexpr int StatusButtonMargin = 4; // from the header's right edge
constexpr int StatusButtonPen = 2;
constexpr qreal ChevronWidth = 2.0;
constexpr int ScrollButtonSize = 16;
constexpr int ScrollButtonMargin = 2;
constexpr int WheelStep = 120; // one notch of a common mouse wheel

const QColor DefaultTextColor(Qt::black);

// The format in which the bar's own items travel in a drag: "header button",
// button -1 for a header.
const QString BarItemFormat = QStringLiteral("application/x-tavrin-bar-item");
constexpr int DropMarkThickness = 2;

// Rounds towards minus infinity, unlike the / operator.
int FloorDiv(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

// Rows first..last stand `pitch` apart from `top`, each `rowHeight` high
// (rowHeight <= pitch). Returns the rows that meet the lines y0..y1.
std::pair<int, int> RowsMeeting(int top, int pitch, int rowHeight, int first, int last, int y0, int y1)
{
    // Row first + k meets them when top + k * pitch <= y1 and
    // top + k * pitch + rowHeight - 1 >= y0.
    const int from = std::max(0, -FloorDiv(top + rowHeight - 1 - y0, pitch));
    const int to = std::min(last - first, FloorDiv(y1 - top, pitch));
    return {first + from, first + to};
}

} // namespace

void LauncherBar::FillFrame(QPainter &painter, const QRect &rect, const QColor &color)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

// ---- BarEntry / BarCategory ----------------------------------------------------

void BarCategory::SetAllowSelected(bool allow)
{
    if (allow == allowSelected_)
        return;
    allowSelected_ = allow;
    bar_->ClearSelectionOf(*this);
}

BarEntry &BarCategory::AddButton()
{
    buttons_.push_back(std::unique_ptr<BarEntry>(new BarEntry(*this, ButtonCount())));
    bar_->LayoutChanged();
    bar_->TellFinderContentChanged();
    return *buttons_.back();
}

// ---- LauncherBar -------------------------------------------------------------

LauncherBar::LauncherBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("the launcher bar"));
    setMouseTracking(true);
    setAutoFillBackground(false);
    setFont(CjkFont(12));
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Text from an input method (fcitx, IBus) opens the find.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Before anything asks for the bar's interface (setting the name does).
    InstallLauncherBarAccessibility();
    setAccessibleName(QCoreApplication::translate("LauncherBar", "启动栏"));
    SetHeaderBitmap(ReadKnownFormatPicture(QStringLiteral(":/default/header.bmp"), "bmp"));
    headerOpenTimer_ = new QTimer(this);
    headerOpenTimer_->setSingleShot(true);
    headerOpenTimer_->setInterval(HeaderOpenDelayMs);
    connect(headerOpenTimer_, &QTimer::timeout, this, [this] {
        if (headerToOpen_ >= 0 && headerToOpen_ < HeaderCount())
            SetActiveHeader(headerToOpen_);
        headerToOpen_ = -1;
        SetDropMark(DropPlaceAt(mapFromGlobal(QCursor::pos()), draggedOver_));
    });
}

LauncherBar::~LauncherBar() = default;

BarCategory &LauncherBar::AddHeader()
{
    headers_.push_back(std::unique_ptr<BarCategory>(new BarCategory(*this, HeaderCount())));
    LayoutChanged();
    TellFinderContentChanged();
    return *headers_.back();
}

void LauncherBar::Clear()
{
    CloseCaptionEditor();
    selected_ = nullptr;
    hovered_ = BarHit();
    pressed_ = BarHit();
    dropMark_ = BarDropPlace();
    headerToOpen_ = -1;
    focused_ = BarHit();
    ++generation_;
    headers_.clear();
    activeHeader_ = -1;
    scrollOffset_ = 0;
    wheelRemainder_ = 0;
    LayoutChanged();
    TellFinderContentChanged();
    // Readers ask back at once: the bar is told about when wholly reset.
    AnnounceContentReplaced(*this);
}

void LauncherBar::SetActiveHeader(int index)
{
    if (index < 0 || index >= HeaderCount())
        index = -1;
    if (index == activeHeader_)
        return;
    const int closed = activeHeader_;
    activeHeader_ = index;
    scrollOffset_ = 0;
    wheelRemainder_ = 0;
    LayoutChanged();
    AnnounceOpenHeaderChanged(*this, closed, index);
    ReportEntriesInViewChanged();
}

void LauncherBar::ReportEntriesInViewChanged()
{
    // A copy: the handler may replace the callback while it runs.
    if (const std::function<void()> handler = OnEntriesInViewChanged)
        handler();
}

void LauncherBar::SetTargetMissing(BarEntry &entry, bool missing)
{
    if (entry.targetMissing_ == missing)
        return;
    entry.targetMissing_ = missing;
    update(ButtonRect(entry.Header().Index(), entry.Index()) & BodyRect());
    AnnounceDescriptionChanged(*this, entry);
}

void LauncherBar::ClearSelectionOf(const BarCategory &header)
{
    if (selected_ != nullptr && &selected_->Header() == &header) {
        selected_ = nullptr;
        update();
    }
}

void LauncherBar::SetHeaderFontColor(SkinColor color)
{
    settings_.Font.Color = color;
    update();
}

bool LauncherBar::SetColor(ColorTarget target, SkinColor color)
{
    static constexpr std::pair<ColorTarget, void (LauncherBar::*)(SkinColor)> setters[] = {
        {ColorTarget::BarFont, &LauncherBar::SetHeaderFontColor},
        {ColorTarget::BarButtonFont, &LauncherBar::SetButtonFontColor},
        {ColorTarget::BarXPBackground, &LauncherBar::SetXPBackground},
        {ColorTarget::BarXPBorder, &LauncherBar::SetXPBorderColor},
        {ColorTarget::BarXPPressed, &LauncherBar::SetXPPressedBackground},
        {ColorTarget::BarButtonHighlightFont, &LauncherBar::SetButtonHighlightFontColor},
    };
    for (const auto &[setterTarget, setter] : setters) {
        if (setterTarget == target) {
            (this->*setter)(color);
            return true;
        }
    }
    return false;
}

void LauncherBar::SetHeaderHighlightFontColor(SkinColor color)
{
    settings_.HighlightFont.Color = color;
    update();
}

void LauncherBar::SetButtonFontColor(SkinColor color)
{
    settings_.ButtonFont.Color = color;
    update();
}

void LauncherBar::SetButtonHighlightFontColor(SkinColor color)
{
    settings_.ButtonHighlightFont.Color = color;
    update();
}

void LauncherBar::SetXPBackground(SkinColor color)
{
    settings_.XPColors.Background = color;
    update();
}

void LauncherBar::SetXPBorderColor(SkinColor color)
{
    settings_.XPColors.BorderColor = color;
    update();
}

void LauncherBar::SetXPPressedBackground(SkinColor color)
{
    settings_.XPColors.PressedBackground = color;
    update();
}

void LauncherBar::SetHeaderBitmap(const QImage &bitmap)
{
    headerBitmap_ = bitmap.isNull() ? QPixmap() : QPixmap::fromImage(bitmap);
    update();
}

// ---- geometry -----------------------------------------------------------------------

void LauncherBar::LayoutChanged()
{
    layoutValid_ = false;
    update();
}

const LauncherBar::Layout &LauncherBar::CurrentLayout() const
{
    if (layoutValid_ && layout_.size == size())
        return layout_;
    Layout layout;
    layout.size = size();
    layout.count = HeaderCount();
    layout.active = activeHeader_;
    layout.left = border_.Left;
    layout.width = std::max(0, width() - border_.Left - border_.Right);
    layout.step = settings_.Height + border_.Separator;

    // Headers up to the open one stand at the top.
    layout.lastAtTop = activeHeader_ >= 0 ? activeHeader_ : layout.count - 1;
    if (activeHeader_ >= 0) {
        // The headers after the open one stack at the bottom; when the bar
        // is too short for that they follow the open header directly.
        const int bodyTop = border_.Top + activeHeader_ * layout.step + settings_.Height;
        const int later = layout.count - 1 - activeHeader_;
        int firstLaterTop = height() - border_.Bottom - later * settings_.Height - (later - 1) * border_.Separator;
        int bodyBottom = later > 0 ? firstLaterTop - border_.Separator : height() - border_.Bottom;
        if (bodyBottom < bodyTop) {
            bodyBottom = bodyTop;
            firstLaterTop = bodyTop + border_.Separator;
        }
        layout.firstLaterTop = firstLaterTop;
        layout.body = QRect(layout.left, bodyTop, layout.width, bodyBottom - bodyTop);
        const int content = Header(activeHeader_).ButtonCount() * settings_.SmallHeight;
        layout.maxScroll = std::max(0, content - layout.body.height());
    }

    // The stored offset stays as it was set; a taller bar shows it clamped.
    layout.scroll = std::clamp(scrollOffset_, 0, layout.maxScroll);
    const QRect &body = layout.body;
    if (layout.scroll > 0)
        layout.scrollUp = QRect(body.right() - ScrollButtonMargin - ScrollButtonSize + 1,
                                body.top() + ScrollButtonMargin, ScrollButtonSize, ScrollButtonSize);
    if (layout.scroll < layout.maxScroll)
        layout.scrollDown =
            QRect(body.right() - ScrollButtonMargin - ScrollButtonSize + 1,
                  body.bottom() - ScrollButtonMargin - ScrollButtonSize + 1, ScrollButtonSize, ScrollButtonSize);
    layout_ = layout;
    layoutValid_ = true;
    return layout_;
}

QRect LauncherBar::HeaderRect(int header) const
{
    if (header < 0 || header >= HeaderCount())
        return QRect();
    const Layout &layout = CurrentLayout();
    const int top = header <= layout.lastAtTop ? border_.Top + header * layout.step
                                               : layout.firstLaterTop + (header - layout.active - 1) * layout.step;
    return QRect(layout.left, top, layout.width, settings_.Height);
}

std::pair<LauncherBar::IndexRange, LauncherBar::IndexRange> LauncherBar::HeadersMeeting(const QRect &area) const
{
    const Layout &layout = CurrentLayout();
    if (area.isEmpty() || layout.width <= 0 || area.right() < layout.left
        || area.left() > layout.left + layout.width - 1)
        return {};
    const auto [topFirst, topLast] =
        RowsMeeting(border_.Top, layout.step, settings_.Height, 0, layout.lastAtTop, area.top(), area.bottom());
    if (layout.active < 0)
        return {{topFirst, topLast}, {}};
    const auto [laterFirst, laterLast] = RowsMeeting(layout.firstLaterTop, layout.step, settings_.Height,
                                                     layout.active + 1, layout.count - 1, area.top(), area.bottom());
    return {{topFirst, topLast}, {laterFirst, laterLast}};
}

QRect LauncherBar::BodyRect() const
{
    return CurrentLayout().body;
}

int LauncherBar::MaxScrollOffset() const
{
    return CurrentLayout().maxScroll;
}

int LauncherBar::ScrollOffset() const
{
    return CurrentLayout().scroll;
}

void LauncherBar::SetScrollOffset(int offset)
{
    const int wanted = std::clamp(offset, 0, MaxScrollOffset());
    if (wanted == ScrollOffset())
        return;
    scrollOffset_ = wanted;
    LayoutChanged();
    ReportEntriesInViewChanged();
}

void LauncherBar::ScrollByRows(int rows)
{
    const int wanted = std::clamp(ScrollOffset() + rows * settings_.SmallHeight, 0, MaxScrollOffset());
    if (wanted == ScrollOffset())
        return;
    scrollOffset_ = wanted;
    LayoutChanged();
    UpdateHover(mapFromGlobal(QCursor::pos()));
    ReportEntriesInViewChanged();
}

QRect LauncherBar::ButtonRect(int header, int button) const
{
    if (header != activeHeader_ || header < 0 || button < 0 || button >= Header(header).ButtonCount())
        return QRect();
    const Layout &layout = CurrentLayout();
    return QRect(layout.body.left(), layout.body.top() + button * settings_.SmallHeight - layout.scroll,
                 layout.body.width(), settings_.SmallHeight);
}

std::pair<int, int> LauncherBar::EntriesInView() const
{
    const Layout &layout = CurrentLayout();
    if (layout.active < 0 || layout.body.isEmpty())
        return {0, -1};
    const int row = settings_.SmallHeight;
    return RowsMeeting(layout.body.top() - layout.scroll, row, row, 0, Header(layout.active).ButtonCount() - 1,
                       layout.body.top(), layout.body.bottom());
}

QRect LauncherBar::ScrollUpRect() const
{
    return CurrentLayout().scrollUp;
}

QRect LauncherBar::ScrollDownRect() const
{
    return CurrentLayout().scrollDown;
}

BarHit LauncherBar::HitTest(QPoint point) const
{
    BarHit hit;
    const auto [atTop, later] = HeadersMeeting(QRect(point, QSize(1, 1)));
    for (const IndexRange &range : {atTop, later}) {
        if (range.first <= range.last) {
            hit.kind = BarHit::Kind::Header;
            hit.header = range.first;
            return hit;
        }
    }
    const Layout &layout = CurrentLayout();
    if (!layout.body.contains(point))
        return hit;
    if (layout.scrollUp.contains(point)) {
        hit.kind = BarHit::Kind::ScrollUp;
        return hit;
    }
    if (layout.scrollDown.contains(point)) {
        hit.kind = BarHit::Kind::ScrollDown;
        return hit;
    }
    const int row = (point.y() - layout.body.top() + layout.scroll) / settings_.SmallHeight;
    if (row >= 0 && row < Header(activeHeader_).ButtonCount()) {
        hit.kind = BarHit::Kind::Button;
        hit.header = activeHeader_;
        hit.button = row;
    }
    return hit;
}

// ---- painting -----------------------------------------------------------------------

void LauncherBar::paintEvent(QPaintEvent *event)
{
    // Only what meets the area asked for is painted: with thousands of
    // headers most of them lie below the bar's bottom edge.
    // The find stands in for the headers and entries while it is open.
    if (Finding())
        return;
    QPainter painter(this);
    // At a high-DPI scale the skin's pictures are scaled: smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != 1.0);
    const QRect area = event->rect();
    const Layout &layout = CurrentLayout();
    if (layout.active >= 0)
        PaintBody(painter, layout.body, area);
    const auto [atTop, later] = HeadersMeeting(area);
    for (const IndexRange &range : {atTop, later})
        for (int i = range.first; i <= range.last; ++i)
            PaintHeader(painter, i, HeaderRect(i));
    if (dropMark_.Valid())
        PaintDropMark(painter);
}

void LauncherBar::PaintHeader(QPainter &painter, int index, const QRect &rect) const
{
    if (rect.isEmpty())
        return;
    if (headerBitmap_.isNull())
        painter.fillRect(rect, ToQColor(settings_.ButtonUp.Color, QColor(0x2E, 0x5E, 0xCC)));
    else
        painter.drawTiledPixmap(rect, headerBitmap_);

    const QRect status(rect.right() - StatusButtonMargin - StatusButtonSize + 1,
                       rect.top() + (rect.height() - StatusButtonSize) / 2, StatusButtonSize, StatusButtonSize);
    PaintStatusButton(painter, status, index == activeHeader_);

    const bool hot = hovered_.kind == BarHit::Kind::Header && hovered_.header == index;
    const SkinColor color = hot ? settings_.HighlightFont.Color : settings_.Font.Color;
    const QRect text(rect.left() + CaptionIndent, rect.top(), status.left() - rect.left() - CaptionIndent - 2,
                     rect.height());
    painter.setFont(font());
    painter.setPen(ToQColor(color, DefaultTextColor));
    const QString caption = QFontMetrics(font()).elidedText(Header(index).Caption, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    PaintFocusFrame(painter, BarHit{BarHit::Kind::Header, index, -1}, rect);
}

// The ring and the chevron are filled shapes, not strokes: a stroked
// curve or a round join goes through the painter's stroker and the maths
// library's trigonometry, which nothing else on the first picture needs.
void LauncherBar::PaintStatusButton(QPainter &painter, const QRect &rect, bool open) const
{
    const BarStatusButton &colors = settings_.StatusButton;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QRectF outer(rect);
    painter.setBrush(ToQColor(colors.BorderColor, Qt::blue));
    painter.drawEllipse(outer);
    painter.setBrush(ToQColor(colors.Background, Qt::white));
    painter.drawEllipse(outer.adjusted(StatusButtonPen, StatusButtonPen, -StatusButtonPen, -StatusButtonPen));

    // A chevron pointing up for the open header, down for a closed one:
    // two 2-pixel bars with round ends and a round bend, outlined once
    // around the origin and moved to the button's centre.
    static const auto chevron = [](qreal rise) {
        const qreal half = 3.5;
        return RoundedPolylineOutline(QPolygonF{{-half, -rise / 2}, {0, rise}, {half, -rise / 2}}, ChevronWidth / 2);
    };
    static const QPolygonF openChevron = chevron(-2.0);
    static const QPolygonF closedChevron = chevron(2.0);
    painter.translate(outer.center());
    painter.setBrush(ToQColor(colors.ArrowColor, Qt::white));
    painter.drawPolygon(open ? openChevron : closedChevron, Qt::WindingFill);
    painter.restore();
}

void LauncherBar::PaintBody(QPainter &painter, const QRect &body, const QRect &area) const
{
    if (body.isEmpty())
        return;
    const BarCategory &header = Header(activeHeader_);
    if (header.BackgroundStyle == BarBackgroundStyle::btSolid)
        painter.fillRect(body, ToQColor(HeaderSolidBodyColor));

    painter.save();
    painter.setClipRect(body);
    const QRect shown = body & area;
    if (!shown.isEmpty()) {
        const int rowHeight = settings_.SmallHeight;
        const auto [first, last] = RowsMeeting(body.top() - ScrollOffset(), rowHeight, rowHeight, 0,
                                               header.ButtonCount() - 1, shown.top(), shown.bottom());
        for (int i = first; i <= last; ++i)
            PaintButton(painter, header.Button(i), ButtonRect(activeHeader_, i));
    }
    const QRect up = ScrollUpRect();
    if (!up.isEmpty())
        PaintScrollButton(painter, up, true);
    const QRect down = ScrollDownRect();
    if (!down.isEmpty())
        PaintScrollButton(painter, down, false);
    painter.restore();
}

void LauncherBar::PaintButton(QPainter &painter, const BarEntry &button, const QRect &rect) const
{
    const int header = button.Header().Index();
    const int index = button.Index();
    const auto is = [&](const BarHit &item) {
        return item.kind == BarHit::Kind::Button && item.header == header && item.button == index;
    };
    const bool pressed = is(pressed_) && is(hovered_);
    const bool selected = selected_ == &button;
    const bool hot = is(hovered_);
    const BarHoverColors &xp = settings_.XPColors;

    if (pressed || selected || hot) {
        const SkinColor fill = (pressed || selected) ? xp.PressedBackground : xp.Background;
        painter.fillRect(rect, ToQColor(fill, Qt::white));
        FillFrame(painter, rect, ToQColor(xp.BorderColor, Qt::darkBlue));
    }

    const QRect picture(rect.left() + PictureIndent, rect.top() + (rect.height() - PictureSize) / 2, PictureSize,
                        PictureSize);
    const ImageList *images = button.Header().SmallImages;
    if (button.TargetMissing()) {
        // The entry's own picture is not asked for meanwhile: for a file
        // that is not there it would be made empty.
        painter.drawImage(picture, MissingPicture());
    } else if (images != nullptr && button.ImageIndex >= 0 && button.ImageIndex < images->Count()) {
        const QImage image = images->GetImage(button.ImageIndex); // made here the first time
        if (!image.isNull())
            painter.drawImage(picture, image);
    }

    const int textLeft = picture.right() + 1 + settings_.PicLabDistance;
    const QRect text(textLeft, rect.top(), rect.right() - textLeft - 1, rect.height());
    const SkinColor color =
        (hot || pressed || selected) ? settings_.ButtonHighlightFont.Color : settings_.ButtonFont.Color;
    painter.setFont(font());
    painter.setPen(ToQColor(color, DefaultTextColor));
    const QString caption = QFontMetrics(font()).elidedText(button.Caption, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    PaintFocusFrame(painter, BarHit{BarHit::Kind::Button, header, index}, rect);
}

const QImage &LauncherBar::MissingPicture() const
{
    const qreal ratio = devicePixelRatioF();
    if (ratio != missingPictureRatio_) {
        missingPicture_ = MissingTargetPicture(ratio);
        missingPictureRatio_ = ratio;
    }
    return missingPicture_;
}

void LauncherBar::PaintScrollButton(QPainter &painter, const QRect &rect, bool up) const
{
    const BarStatusButton &colors = settings_.StatusButton;
    painter.fillRect(rect, ToQColor(colors.Background, Qt::white));
    FillFrame(painter, rect, ToQColor(colors.BorderColor, Qt::blue));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = QRectF(rect).center();
    QPolygonF triangle;
    if (up)
        triangle << QPointF(c.x() - 4, c.y() + 2) << QPointF(c.x() + 4, c.y() + 2) << QPointF(c.x(), c.y() - 3);
    else
        triangle << QPointF(c.x() - 4, c.y() - 2) << QPointF(c.x() + 4, c.y() - 2) << QPointF(c.x(), c.y() + 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colors.BorderColor, Qt::blue));
    painter.drawPolygon(triangle);
    painter.restore();
}

// ---- pointer --------------------------------------------------------------------------

void LauncherBar::UpdateHover(QPoint point)
{
    BarHit hit = rect().contains(point) ? HitTest(point) : BarHit{};
    if (hit.kind == BarHit::Kind::ScrollUp || hit.kind == BarHit::Kind::ScrollDown)
        hit = BarHit{};
    if (hit == hovered_)
        return;
    // Only the item left and the item entered change their look.
    update(ItemRect(hovered_));
    hovered_ = hit;
    update(ItemRect(hovered_));
}

QRect LauncherBar::ItemRect(const BarHit &item) const
{
    switch (item.kind) {
    case BarHit::Kind::Header: return HeaderRect(item.header);
    case BarHit::Kind::Button: return ButtonRect(item.header, item.button) & BodyRect();
    default: return QRect();
    }
}

void LauncherBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressPoint_ = event->position().toPoint();
    pressed_ = HitTest(pressPoint_);
    keyboardLast_ = false;
    // The keyboard goes on from the item clicked.
    if (pressed_.kind == BarHit::Kind::Header || pressed_.kind == BarHit::Kind::Button) {
        update(ItemRect(FocusedItem()));
        focused_ = pressed_;
    }
    if (pressed_.kind == BarHit::Kind::ScrollUp)
        ScrollByRows(-1);
    else if (pressed_.kind == BarHit::Kind::ScrollDown)
        ScrollByRows(1);
    update();
}

void LauncherBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const BarHit pressed = pressed_;
    pressed_ = BarHit{};
    update();
    if (pressed.kind == BarHit::Kind::ScrollUp || pressed.kind == BarHit::Kind::ScrollDown)
        return;
    if (!rect().contains(point))
        return;

    // Released elsewhere than pressed: a click on nothing.
    const BarHit hit = HitTest(point);
    ActivateItem(hit == pressed ? hit : BarHit{});
}

void LauncherBar::ActivateItem(const BarHit &item)
{
    if (const std::function<void()> handler = OnClick)
        handler();
    if (item.kind == BarHit::Kind::Header && item.header >= 0 && item.header < HeaderCount())
        SetActiveHeader(item.header);
    else if (item.kind == BarHit::Kind::Button && item.header >= 0 && item.header < HeaderCount() && item.button >= 0
             && item.button < Header(item.header).ButtonCount())
        ClickButton(Header(item.header).Button(item.button));
}

void LauncherBar::ClickButton(BarEntry &button)
{
    if (button.Header().AllowSelected()) {
        selected_ = &button;
        repaint();
    }
    // A copy: the handler may replace the button's OnClick while it runs.
    const std::function<void(BarEntry *)> handler = button.OnClick;
    const int generation = generation_;
    AnnounceEntryPressed(*this, button, true);
    if (handler)
        handler(&button);
    // The handler may have refilled the bar: the entry is then gone.
    if (generation == generation_)
        AnnounceEntryPressed(*this, button, false);
}

void LauncherBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if ((event->buttons() & Qt::LeftButton)
        && (pressed_.kind == BarHit::Kind::Header || pressed_.kind == BarHit::Kind::Button)
        && (point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        StartDrag(pressed_);
        return;
    }
    if (keyboardLast_) {
        keyboardLast_ = false;
        update(ItemRect(FocusedItem())); // the focus frame goes
    }
    UpdateHover(point);
    if (OnMouseMove)
        OnMouseMove();
    QWidget::mouseMoveEvent(event);
}

void LauncherBar::wheelEvent(QWheelEvent *event)
{
    if (activeHeader_ < 0) {
        event->ignore();
        return;
    }
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / WheelStep;
    wheelRemainder_ -= notches * WheelStep;
    if (notches != 0)
        ScrollByRows(-notches);
    event->accept();
}

void LauncherBar::leaveEvent(QEvent *event)
{
    if (hovered_.kind != BarHit::Kind::Nothing) {
        update(ItemRect(hovered_));
        hovered_ = BarHit{};
    }
    QWidget::leaveEvent(event);
}

// ---- renaming in place -------------------------------------------------------------

namespace {

// A line editor that tells Escape apart from finishing.
class CaptionLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> OnEscape;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && OnEscape) {
            const std::function<void()> escape = OnEscape;
            escape();
            return;
        }
        QLineEdit::keyPressEvent(event);
        // Enter finishes the editing and goes no further: the bar beneath
        // would take it for activating its focused item.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }
};

} // namespace

void LauncherBar::EditCaption(const BarHit &item, const QString &text, std::function<void(const QString &)> done)
{
    CloseCaptionEditor();
    QRect rect = ItemRect(item);
    if (rect.isEmpty())
        return;
    if (item.kind == BarHit::Kind::Button)
        rect.setLeft(rect.left() + PictureIndent + PictureSize + settings_.PicLabDistance);
    else
        rect.setLeft(rect.left() + CaptionIndent / 2);
    auto *editor = new CaptionLineEdit(text, this);
    editor->setObjectName(QStringLiteral("captionEditor"));
    editor->setAccessibleName(QCoreApplication::translate("LauncherBar", "新名称"));
    editor->setGeometry(rect.adjusted(0, 2, -2, -2));
    editor->selectAll();
    captionEditor_ = editor;
    editor->OnEscape = [this] { CloseCaptionEditor(); };
    // editingFinished comes on Enter and on losing the keyboard; the first
    // of them counts.
    connect(editor, &QLineEdit::editingFinished, this, [this, editor, done] {
        if (captionEditor_ != editor)
            return;
        const QString result = editor->text();
        CloseCaptionEditor();
        if (done)
            done(result);
    });
    editor->show();
    window()->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
}

void LauncherBar::CloseCaptionEditor()
{
    QLineEdit *editor = captionEditor_;
    if (editor == nullptr)
        return;
    captionEditor_ = nullptr;
    editor->hide();
    editor->deleteLater();
}

// ---- drag and drop ------------------------------------------------------------------

std::optional<BarHit> LauncherBar::DraggedItem(const QMimeData &carried)
{
    if (!carried.hasFormat(BarItemFormat))
        return std::nullopt;
    const QStringList parts = QString::fromLatin1(carried.data(BarItemFormat)).split(u' ');
    bool headerOk = false;
    bool buttonOk = false;
    BarHit item;
    if (parts.size() == 2) {
        item.header = parts[0].toInt(&headerOk);
        item.button = parts[1].toInt(&buttonOk);
    }
    if (!headerOk || !buttonOk || item.header < 0 || item.button < -1)
        return std::nullopt;
    item.kind = item.button < 0 ? BarHit::Kind::Header : BarHit::Kind::Button;
    return item;
}

void LauncherBar::StartDrag(BarHit item)
{
    pressed_ = BarHit{};
    update();
    auto *carried = new QMimeData;
    carried->setData(
        BarItemFormat,
        QStringLiteral("%1 %2").arg(item.header).arg(item.kind == BarHit::Kind::Header ? -1 : item.button).toLatin1());
    // On the heap: on X11 a drag outlives exec() to answer requests for its
    // data, and is deleted by Qt (or with the bar).
    auto *drag = new QDrag(this);
    drag->setMimeData(carried);
    const QRect rect = ItemRect(item);
    if (!rect.isEmpty()) {
        drag->setPixmap(grab(rect));
        drag->setHotSpot(pressPoint_ - rect.topLeft());
    }
    // Runs its own event loop until the drop; the drop may refill the bar,
    // so nothing of the bar's items is used afterwards.
    drag->exec(Qt::MoveAction);
}

bool LauncherBar::TakesDrag(const QMimeData &carried, QObject *source, BarHit &dragged) const
{
    dragged = BarHit{};
    if (const std::optional<BarHit> item = DraggedItem(carried)) {
        if (source != this)
            return false; // another launcher's items mean nothing here
        dragged = *item;
        return true;
    }
    return AcceptsDrop && AcceptsDrop(carried);
}

BarDropPlace LauncherBar::DropPlaceAt(QPoint point, const BarHit &dragged) const
{
    if (!rect().contains(point))
        return {};
    const Layout &layout = CurrentLayout();
    const BarHit hit = HitTest(point);
    if (dragged.kind == BarHit::Kind::Header) {
        // Before the header under the point, or after it in its lower half;
        // over the open header's entries: after the open header.
        if (hit.kind == BarHit::Kind::Header) {
            const QRect header = HeaderRect(hit.header);
            return {-1, point.y() < header.center().y() ? hit.header : hit.header + 1};
        }
        if (layout.active >= 0 && layout.body.contains(point))
            return {-1, layout.active + 1};
        return {};
    }
    if (hit.kind == BarHit::Kind::Header)
        return {hit.header, Header(hit.header).ButtonCount()};
    if (layout.active >= 0 && layout.body.contains(point)) {
        const int count = Header(layout.active).ButtonCount();
        const int row = settings_.SmallHeight;
        const int position = (point.y() - layout.body.top() + layout.scroll + row / 2) / row;
        return {layout.active, std::clamp(position, 0, count)};
    }
    return {};
}

QRect LauncherBar::DropMarkRect(const BarDropPlace &place, const BarHit &dragged) const
{
    if (!place.Valid())
        return QRect();
    const Layout &layout = CurrentLayout();
    if (dragged.kind == BarHit::Kind::Header) {
        // A line in the gap above header `position`, or below the last one.
        const bool last = place.position >= HeaderCount();
        const QRect header = HeaderRect(last ? HeaderCount() - 1 : place.position);
        if (header.isEmpty())
            return QRect();
        const int gapMiddle =
            last ? header.bottom() + 1 + border_.Separator / 2 : header.top() - (border_.Separator + 1) / 2;
        return QRect(layout.left, gapMiddle - DropMarkThickness / 2, layout.width, DropMarkThickness);
    }
    if (place.header == layout.active && layout.active >= 0 && !layout.body.isEmpty()) {
        const int y = layout.body.top() + place.position * settings_.SmallHeight - layout.scroll;
        const int top =
            std::clamp(y - DropMarkThickness / 2, layout.body.top(), layout.body.bottom() + 1 - DropMarkThickness);
        return QRect(layout.body.left(), top, layout.body.width(), DropMarkThickness);
    }
    return HeaderRect(place.header); // a closed header: framed
}

void LauncherBar::PaintDropMark(QPainter &painter) const
{
    const QRect mark = DropMarkRect(dropMark_, draggedOver_);
    if (mark.isEmpty())
        return;
    const QColor color = ToQColor(settings_.DropMarkColor, Qt::white);
    const QColor edge = ToQColor(settings_.XPColors.BorderColor, Qt::darkBlue);
    if (mark.height() == DropMarkThickness) {
        // A line, edged so that it shows on light and dark skins alike.
        painter.fillRect(mark.adjusted(0, -1, 0, 1), edge);
        painter.fillRect(mark, color);
    } else {
        FillFrame(painter, mark, edge);
        FillFrame(painter, mark.adjusted(1, 1, -1, -1), color);
        FillFrame(painter, mark.adjusted(2, 2, -2, -2), edge);
    }
}

void LauncherBar::SetDropMark(BarDropPlace place)
{
    if (place == dropMark_)
        return;
    update(DropMarkRect(dropMark_, draggedOver_).adjusted(0, -1, 0, 1));
    dropMark_ = place;
    update(DropMarkRect(dropMark_, draggedOver_).adjusted(0, -1, 0, 1));
}

void LauncherBar::dragEnterEvent(QDragEnterEvent *event)
{
    BarHit dragged;
    if (!TakesDrag(*event->mimeData(), event->source(), dragged)) {
        event->ignore();
        return;
    }
    draggedOver_ = dragged;
    event->setDropAction(dragged.kind == BarHit::Kind::Nothing ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    SetDropMark(DropPlaceAt(event->position().toPoint(), draggedOver_));
}

void LauncherBar::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint point = event->position().toPoint();
    const BarHit hit = HitTest(point);
    // The open header's entries scroll while the drag rests on a scroll button.
    if (hit.kind == BarHit::Kind::ScrollUp)
        ScrollByRows(-1);
    else if (hit.kind == BarHit::Kind::ScrollDown)
        ScrollByRows(1);
    // Entries dragged onto a closed header open it after a moment.
    const int closedHeader =
        (draggedOver_.kind != BarHit::Kind::Header && hit.kind == BarHit::Kind::Header && hit.header != activeHeader_)
            ? hit.header
            : -1;
    if (closedHeader != headerToOpen_) {
        headerToOpen_ = closedHeader;
        if (closedHeader >= 0)
            headerOpenTimer_->start();
        else
            headerOpenTimer_->stop();
    }
    const BarDropPlace place = DropPlaceAt(point, draggedOver_);
    SetDropMark(place);
    if (!place.Valid()) {
        event->ignore();
        return;
    }
    event->setDropAction(draggedOver_.kind == BarHit::Kind::Nothing ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void LauncherBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    headerOpenTimer_->stop();
    headerToOpen_ = -1;
    SetDropMark({});
    draggedOver_ = BarHit{};
    QWidget::dragLeaveEvent(event);
}

void LauncherBar::dropEvent(QDropEvent *event)
{
    headerOpenTimer_->stop();
    headerToOpen_ = -1;
    const BarDropPlace place = DropPlaceAt(event->position().toPoint(), draggedOver_);
    SetDropMark({});
    draggedOver_ = BarHit{};
    if (!place.Valid() || !OnDrop) {
        event->ignore();
        return;
    }
    event->setDropAction(event->source() == this ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    // A copy: the handler may refill the bar and replace its callbacks.
    const std::function<void(const QMimeData &, BarDropPlace)> handler = OnDrop;
    handler(*event->mimeData(), place);
}

} // namespace tavrin
