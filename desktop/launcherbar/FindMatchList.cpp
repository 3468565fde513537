#include "launcherbar/FindMatchList.h"

#include "controls/QtColor.h"
#include "launcherbar/LauncherBar.h"
#include "launcherbar/LauncherBarAccessible.h"
#include "pictures/ImageList.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tavrin {

namespace {

constexpr int PictureIndent = LauncherBar::PictureIndent;
constexpr int PictureSize = LauncherBar::PictureSize;
constexpr int CategoryGap = 6;
constexpr int CategoryLeast = 24; // narrower than this the category is left out

} // namespace

class FindMatchList::Model : public QAbstractListModel {
public:
    explicit Model(LauncherBar &bar) : bar_(bar) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(matches_.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const BarEntry *entry = Entry(index.row());
        if (entry == nullptr)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return entry->Caption.trimmed();
        case Qt::AccessibleDescriptionRole:
            return QCoreApplication::translate("LauncherBar", "%1，%2")
                .arg(entry->Header().Caption.trimmed(), EntryDescriptionOf(*entry));
        default: return {};
        }
    }

    const BarEntry *Entry(int row) const
    {
        if (row < 0 || row >= rowCount())
            return nullptr;
        const FoundEntry &found = matches_[static_cast<std::size_t>(row)];
        if (found.header < 0 || found.header >= bar_.HeaderCount()
            || found.button >= bar_.Header(found.header).ButtonCount() || found.button < 0)
            return nullptr;
        return &bar_.Header(found.header).Button(found.button);
    }

    void Set(std::vector<FoundEntry> matches)
    {
        beginResetModel();
        matches_ = std::move(matches);
        endResetModel();
    }

    FoundEntry At(int row) const
    {
        return row >= 0 && row < rowCount() ? matches_[static_cast<std::size_t>(row)] : FoundEntry{};
    }

private:
    LauncherBar &bar_;
    std::vector<FoundEntry> matches_;
};

class FindMatchList::Delegate : public QStyledItemDelegate {
public:
    Delegate(LauncherBar &bar, const Model &model, QObject *parent)
        : QStyledItemDelegate(parent), bar_(bar), model_(model)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), bar_.Settings().SmallHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const BarEntry *entry = model_.Entry(index.row());
        if (entry == nullptr)
            return;
        const BarSettings &settings = bar_.Settings();
        const QRect rect = option.rect;
        const bool chosen = option.state.testFlag(QStyle::State_Selected);
        const bool hot = option.state.testFlag(QStyle::State_MouseOver);
        if (chosen || hot) {
            painter->fillRect(
                rect, ToQColor(chosen ? settings.XPColors.PressedBackground : settings.XPColors.Background, Qt::white));
            LauncherBar::FillFrame(*painter, rect, ToQColor(settings.XPColors.BorderColor, Qt::darkBlue));
        }
        const QRect picture(rect.left() + PictureIndent, rect.top() + (rect.height() - PictureSize) / 2, PictureSize,
                            PictureSize);
        const ImageList *images = entry->Header().SmallImages;
        if (images != nullptr && entry->ImageIndex >= 0 && entry->ImageIndex < images->Count()) {
            const QImage image = images->GetImage(entry->ImageIndex);
            if (!image.isNull())
                painter->drawImage(picture, image);
        }
        const int textLeft = picture.right() + 1 + settings.PicLabDistance;
        QRect text(textLeft, rect.top(), rect.right() - textLeft - 1, rect.height());
        const QColor color =
            ToQColor(chosen || hot ? settings.ButtonHighlightFont.Color : settings.ButtonFont.Color, Qt::black);
        const QFont font = bar_.font();
        const QFontMetrics metrics(font);
        const QString caption = entry->Caption;
        const int captionWidth = std::min(metrics.horizontalAdvance(caption), text.width());
        painter->setFont(font);
        painter->setPen(color);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          metrics.elidedText(caption, Qt::ElideRight, text.width()));

        // The category after the caption, smaller and fainter, where room is left.
        const int categoryLeft = text.left() + captionWidth + CategoryGap;
        const QRect category(categoryLeft, rect.top(), text.right() - categoryLeft, rect.height());
        if (category.width() >= CategoryLeast) {
            QFont small = font;
            small.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 0.8 : 9);
            if (font.pointSizeF() <= 0)
                small.setPixelSize(std::max(8, font.pixelSize() * 4 / 5));
            QColor faint = color;
            faint.setAlphaF(0.65f);
            painter->setFont(small);
            painter->setPen(faint);
            painter->drawText(
                category, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                QFontMetrics(small).elidedText(entry->Header().Caption.trimmed(), Qt::ElideRight, category.width()));
        }
    }

private:
    LauncherBar &bar_;
    const Model &model_;
};

FindMatchList::FindMatchList(LauncherBar &bar, QWidget *parent) : QListView(parent), model_(new Model(bar))
{
    setObjectName(QStringLiteral("the matches"));
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new Delegate(bar, *model_, this));
    setAccessibleName(QCoreApplication::translate("LauncherBar", "查找结果"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setMouseTracking(true);
    // What lies beneath the bar shows between the rows, as in its bodies.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    setPalette(colors);
}

FindMatchList::~FindMatchList() = default;

void FindMatchList::SetMatches(std::vector<FoundEntry> matches)
{
    model_->Set(std::move(matches));
    if (model_->rowCount() > 0)
        SetCurrentRow(0);
}

int FindMatchList::MatchCount() const
{
    return model_->rowCount();
}

FoundEntry FindMatchList::Match(int row) const
{
    return model_->At(row);
}

int FindMatchList::CurrentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void FindMatchList::SetCurrentRow(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    setCurrentIndex(model_->index(row));
    scrollTo(model_->index(row));
}

void FindMatchList::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (OnChoose && CurrentRow() >= 0)
            OnChoose(CurrentRow());
        event->accept();
        return;
    }
    if (OnKeyForLine && OnKeyForLine(event))
        return;
    QListView::keyPressEvent(event);
}

void FindMatchList::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex row = indexAt(event->position().toPoint());
    if (row.isValid() && OnChoose)
        OnChoose(row.row());
}

} // namespace tavrin
