#include "launcherbar/BarFinder.h"

#include "bar/EntryHint.h"
#include "controls/QtColor.h"
#include "find/FindIndex.h"
#include "find/FindItems.h"
#include "launcherbar/FindMatchList.h"
#include "launcherbar/LauncherBar.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace tavrin {

namespace {

bool Printable(const QKeyEvent &event)
{
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

BarFinder::BarFinder(LauncherBar &bar)
    : QWidget(&bar), bar_(bar), line_(new QLineEdit(this)), matches_(new FindMatchList(bar, this))
{
    setObjectName(QStringLiteral("the find"));
    setAutoFillBackground(false);
    hide();
    line_->setObjectName(QStringLiteral("the find line"));
    line_->setAccessibleName(QCoreApplication::translate("LauncherBar", "查找"));
    line_->setFrame(false);
    line_->setAutoFillBackground(false);
    // The text stands where a header's caption does.
    line_->setTextMargins(LauncherBar::CaptionIndent - 2, 0, 0, 0);
    line_->installEventFilter(this);
    // The find covers the whole bar, whatever size the bar takes.
    bar_.installEventFilter(this);
    connect(line_, &QLineEdit::textChanged, this, [this] {
        if (line_->text().isEmpty())
            End();
        else
            LookUp();
    });
    matches_->OnChoose = [this](int row) { Choose(row); };
    matches_->OnKeyForLine = [this](QKeyEvent *event) { return ListKeyForLine(*event); };
}

BarFinder::~BarFinder() = default;

void BarFinder::Start(const QString &text)
{
    if (!Open()) {
        // The counts may have changed since the last find.
        weightsStale_ = true;
        PlaceParts();
        show();
        raise();
    }
    line_->setFocus(Qt::OtherFocusReason);
    // An input method may open the find with nothing typed yet: what it
    // composes shows in the line, and the find stays open until Escape or
    // the line is emptied.
    if (!text.isEmpty())
        line_->insert(text);
}

void BarFinder::End()
{
    if (!Open())
        return;
    const bool hadKeyboard = line_->hasFocus() || matches_->hasFocus();
    hide();
    line_->blockSignals(true);
    line_->clear();
    line_->blockSignals(false);
    matches_->SetMatches({});
    if (hadKeyboard)
        bar_.setFocus(Qt::OtherFocusReason);
    bar_.update();
}

void BarFinder::ContentChanged()
{
    indexStale_ = true;
    if (!Open() || lookUpPending_)
        return;
    // The bar is refilled entry by entry: looked up once it is whole.
    lookUpPending_ = true;
    QTimer::singleShot(0, this, [this] {
        lookUpPending_ = false;
        if (Open())
            LookUp();
    });
}

void BarFinder::MakeIndex()
{
    std::vector<FindItem> items;
    itemEntries_.clear();
    for (int h = 0; h < bar_.HeaderCount(); ++h) {
        const BarCategory &header = bar_.Header(h);
        for (int b = 0; b < header.ButtonCount(); ++b) {
            const BarEntry &entry = header.Button(b);
            items.push_back(
                FindItemForEntry(entry.Caption.trimmed(), header.Caption.trimmed(), EntryTarget(entry.Hint)));
            itemEntries_.emplace_back(h, b);
        }
    }
    index_ = std::make_unique<FindIndex>(std::move(items));
    indexStale_ = false;
    weightsStale_ = true;
}

void BarFinder::GiveWeights()
{
    const QHash<QString, double> scores = LaunchScores ? LaunchScores() : QHash<QString, double>{};
    std::vector<double> weights;
    weights.reserve(itemEntries_.size());
    for (const auto &[header, button] : itemEntries_)
        weights.push_back(scores.value(bar_.Header(header).Button(button).Hint, 0.0));
    index_->SetWeights(std::move(weights));
    weightsStale_ = false;
}

void BarFinder::LookUp()
{
    if (indexStale_ || !index_)
        MakeIndex();
    if (weightsStale_)
        GiveWeights();
    std::vector<FoundEntry> found;
    for (const FindMatch &match : index_->Find(line_->text())) {
        const auto [header, button] = itemEntries_[static_cast<std::size_t>(match.item)];
        found.push_back(FoundEntry{header, button});
    }
    const int count = static_cast<int>(found.size());
    matches_->SetMatches(std::move(found));
    AnnounceCount(count);
}

void BarFinder::AnnounceCount(int count)
{
    const QString said = count == 0 ? QCoreApplication::translate("LauncherBar", "没有结果")
                                    : QCoreApplication::translate("LauncherBar", "%n 个结果", nullptr, count);
    line_->setAccessibleDescription(said);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(line_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(line_, said);
    QAccessible::updateAccessibility(&announcement);
#endif
}

void BarFinder::Choose(int row)
{
    const FoundEntry found = matches_->Match(row);
    if (found.header < 0 || found.header >= bar_.HeaderCount() || found.button < 0
        || found.button >= bar_.Header(found.header).ButtonCount())
        return;
    // The find ends first: the start may refill the bar or hide the window.
    End();
    bar_.ActivateItem(BarHit{BarHit::Kind::Button, found.header, found.button});
}

bool BarFinder::LineKey(QKeyEvent &event)
{
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain)
        return false;
    switch (event.key()) {
    case Qt::Key_Escape: End(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(matches_->CurrentRow()); return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (matches_->MatchCount() == 0)
            return true;
        matches_->setFocus(Qt::TabFocusReason);
        matches_->SetCurrentRow(matches_->MatchCount() > 1 && event.key() == Qt::Key_Down ? 1 : 0);
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp: return true;
    default: return false;
    }
}

bool BarFinder::ListKeyForLine(QKeyEvent &event)
{
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event.key() == Qt::Key_Escape) {
        End();
        return true;
    }
    if (plain && event.key() == Qt::Key_Up && matches_->CurrentRow() <= 0) {
        line_->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if ((plain && event.key() == Qt::Key_Backspace) || Printable(event)) {
        line_->setFocus(Qt::OtherFocusReason);
        QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.text());
        QCoreApplication::sendEvent(line_, &copy);
        return true;
    }
    return false;
}

bool BarFinder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &bar_ && event->type() == QEvent::Resize && Open())
        PlaceParts();
    if (watched == line_ && event->type() == QEvent::KeyPress && LineKey(*static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == line_ && event->type() == QEvent::ShortcutOverride) {
        // Escape is the find's, not the window's.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BarFinder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceParts();
}

void BarFinder::PlaceParts()
{
    setGeometry(bar_.rect());
    const BarBorder &border = bar_.Border();
    const BarSettings &settings = bar_.Settings();
    const int width = std::max(0, this->width() - border.Left - border.Right);
    line_->setGeometry(border.Left, border.Top, width, settings.Height);
    const int listTop = border.Top + settings.Height + border.Separator;
    matches_->setGeometry(border.Left, listTop, width, std::max(0, height() - listTop - border.Bottom));
    line_->setFont(bar_.font());
    QPalette colors = line_->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, ToQColor(settings.Font.Color, Qt::white));
    line_->setPalette(colors);
}

// The line in the look of a header: the skin's header picture, else its colour.
void BarFinder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect rect = line_->geometry();
    const QPixmap &bitmap = bar_.HeaderPixmap();
    if (bitmap.isNull())
        painter.fillRect(rect, ToQColor(bar_.Settings().ButtonUp.Color, QColor(0x2E, 0x5E, 0xCC)));
    else
        painter.drawTiledPixmap(rect, bitmap);
}

} // namespace tavrin
