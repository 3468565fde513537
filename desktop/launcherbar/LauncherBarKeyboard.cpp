// The launcher bar's keyboard: the focused item, its frame, the keys that
// move it and act on it.

#include "launcherbar/LauncherBar.h"

#include "bar/BarNavigation.h"
#include "launcherbar/BarFinder.h"
#include "launcherbar/LauncherBarAccessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <optional>

namespace tavrin {

namespace {

BarFocus FocusOf(const BarHit &item)
{
    switch (item.kind) {
    case BarHit::Kind::Header: return BarFocus{item.header, -1};
    case BarHit::Kind::Button: return BarFocus{item.header, item.button};
    default: return BarFocus{};
    }
}

BarHit HitOf(const BarFocus &focus)
{
    if (focus.IsNothing())
        return BarHit{};
    if (focus.IsHeader())
        return BarHit{BarHit::Kind::Header, focus.header, -1};
    return BarHit{BarHit::Kind::Button, focus.header, focus.entry};
}

std::optional<BarKey> NavigationKey(const QKeyEvent &event)
{
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Up: return BarKey::Up;
    case Qt::Key_Down: return BarKey::Down;
    case Qt::Key_Home: return BarKey::Home;
    case Qt::Key_End: return BarKey::End;
    case Qt::Key_PageUp: return control ? BarKey::PreviousCategory : BarKey::PageUp;
    case Qt::Key_PageDown: return control ? BarKey::NextCategory : BarKey::PageDown;
    case Qt::Key_Left: return BarKey::PreviousCategory;
    case Qt::Key_Right: return BarKey::NextCategory;
    default: return std::nullopt;
    }
}

} // namespace

BarHit LauncherBar::FocusedItem() const
{
    const BarFocus focus = FocusOf(focused_);
    if (focus.header < 0 || focus.header >= HeaderCount())
        return BarHit{};
    if (focus.IsHeader())
        return focused_;
    // Only the open header's entries are on screen.
    if (focus.header != activeHeader_ || focus.entry >= Header(focus.header).ButtonCount())
        return BarHit{};
    return focused_;
}

void LauncherBar::SetFocusedItem(const BarHit &item)
{
    BarHit wanted = HitOf(FocusOf(item));
    if (wanted.header >= HeaderCount())
        wanted = BarHit{};
    if (wanted.kind == BarHit::Kind::Button) {
        if (wanted.button >= Header(wanted.header).ButtonCount())
            wanted = BarHit{};
        else
            SetActiveHeader(wanted.header);
    }
    const BarHit before = FocusedItem();
    focused_ = wanted;
    EnsureVisible(wanted);
    update(ItemRect(before));
    update(ItemRect(wanted));
    AnnounceFocus(*this, wanted);
}

void LauncherBar::FocusFirstEntry()
{
    keyboardLast_ = true;
    SetFocusedItem(HitOf(FirstFocus(Outline())));
}

BarOutline LauncherBar::Outline() const
{
    BarOutline outline;
    for (int i = 0; i < HeaderCount(); ++i)
        outline.entryCounts.push_back(Header(i).ButtonCount());
    outline.openHeader = activeHeader_;
    outline.pageEntries = settings_.SmallHeight > 0 ? BodyRect().height() / settings_.SmallHeight : 1;
    return outline;
}

void LauncherBar::EnsureVisible(const BarHit &item)
{
    if (item.kind != BarHit::Kind::Button)
        return;
    const QRect row = ButtonRect(item.header, item.button);
    const QRect body = BodyRect();
    if (row.isEmpty() || body.isEmpty())
        return;
    if (row.top() < body.top())
        SetScrollOffset(ScrollOffset() - (body.top() - row.top()));
    else if (row.bottom() > body.bottom())
        SetScrollOffset(ScrollOffset() + (row.bottom() - body.bottom()));
}

bool LauncherBar::MoveFocusByKey(const QKeyEvent &event)
{
    const std::optional<BarKey> key = NavigationKey(event);
    if (!key)
        return false;
    // After a refill nothing has the focus: the first key finds the start.
    if (FocusedItem().kind == BarHit::Kind::Nothing && *key != BarKey::PreviousCategory
        && *key != BarKey::NextCategory) {
        FocusFirstEntry();
        return true;
    }
    const BarMove move = MoveFocus(Outline(), FocusOf(FocusedItem()), *key);
    if (move.openHeader != activeHeader_)
        SetActiveHeader(move.openHeader);
    SetFocusedItem(HitOf(move.focus));
    return true;
}

void LauncherBar::StartFind(const QString &text)
{
    if (finder_ == nullptr) {
        finder_ = new BarFinder(*this);
        finder_->LaunchScores = [this] { return LaunchScores ? LaunchScores() : QHash<QString, double>{}; };
    }
    finder_->Start(text);
    update();
}

void LauncherBar::EndFind()
{
    if (finder_ != nullptr)
        finder_->End();
}

bool LauncherBar::Finding() const
{
    return finder_ != nullptr && finder_->Open();
}

QLineEdit *LauncherBar::FindLine() const
{
    return finder_ != nullptr ? finder_->Line() : nullptr;
}

QWidget *LauncherBar::FindPanel() const
{
    return Finding() ? finder_ : nullptr;
}

void LauncherBar::TellFinderContentChanged()
{
    if (finder_ != nullptr)
        finder_->ContentChanged();
}

// An input method's text opens the find as typed keys do; what it is
// still composing goes to the find line, which shows it.
void LauncherBar::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() && event->preeditString().isEmpty()) {
        QWidget::inputMethodEvent(event);
        return;
    }
    StartFind(QString());
    if (QLineEdit *line = FindLine())
        QCoreApplication::sendEvent(line, event);
    event->accept();
}

void LauncherBar::keyPressEvent(QKeyEvent *event)
{
    if (MoveFocusByKey(*event)) {
        keyboardLast_ = true;
        event->accept();
        return;
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!plain)
            break;
        keyboardLast_ = true;
        if (FocusedItem().kind == BarHit::Kind::Nothing)
            FocusFirstEntry();
        ActivateItem(FocusedItem());
        event->accept();
        return;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        if (event->key() == Qt::Key_F10 && event->modifiers() != Qt::ShiftModifier)
            break;
        {
            const QRect item = ItemRect(FocusedItem());
            const QPoint at = item.isEmpty() ? rect().center() : item.center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
            QApplication::sendEvent(this, &menu);
        }
        event->accept();
        return;
    default: break;
    }
    if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier && !event->text().isEmpty()
        && event->text().at(0).isPrint() && !event->text().at(0).isSpace()) {
        keyboardLast_ = true;
        StartFind(event->text());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LauncherBar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Tab shows the frame and a click does not; the window coming to the
    // front leaves it as it was (it may come by a click).
    const bool wasKeyboard = keyboardLast_;
    if (FocusedItem().kind == BarHit::Kind::Nothing)
        FocusFirstEntry();
    else
        SetFocusedItem(FocusedItem());
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: keyboardLast_ = true; break;
    case Qt::MouseFocusReason: keyboardLast_ = false; break;
    default: keyboardLast_ = wasKeyboard; break;
    }
}

void LauncherBar::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(ItemRect(FocusedItem()));
}

// Two lines, dark outside and light inside, so that the frame shows on
// every header picture and body colour a skin may bring. Shown while the
// keyboard is in use: the pointer moving over the bar hides it.
void LauncherBar::PaintFocusFrame(QPainter &painter, const BarHit &item, const QRect &rect) const
{
    if (!hasFocus() || !keyboardLast_ || item != FocusedItem() || rect.width() < 6 || rect.height() < 6)
        return;
    const QRect outer = rect.adjusted(1, 1, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    painter.drawRect(outer.adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace tavrin
