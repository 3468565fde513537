#include "launcherbar/LauncherBarAccessible.h"

#include "bar/EntryHint.h"
#include "launcherbar/LauncherBar.h"

#include <QAccessible>
#include <QApplication>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <map>
#include <optional>
#include <utility>

namespace tavrin {

namespace {

// The entry being activated, reported as pressed meanwhile.
struct PressedEntry {
    const LauncherBar *bar = nullptr;
    int header = -1;
    int entry = -1;
};
PressedEntry pressed;

QAccessibleInterface *ItemInterface(LauncherBar &bar, int header, int entry);

// The entry's target and parameters as a reader says them: "target
// parameters", without the hint's separator.
QString ReadableTarget(const QString &hint)
{
    const std::optional<EntryHintParts> parts = ReadEntryHint(hint);
    if (!parts)
        return hint;
    return parts->parameters.isEmpty() ? parts->target : parts->target + u' ' + parts->parameters;
}

QString EntryDescription(const BarEntry &entry)
{
    const QString target = ReadableTarget(entry.Hint);
    if (!entry.TargetMissing())
        return target;
    return QCoreApplication::translate("LauncherBar", "目标不存在：%1").arg(target);
}

// A category (entry -1) or an entry of the bar.
class BarItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    BarItemAccessible(LauncherBar &bar, int header, int entry)
        : bar_(&bar), generation_(bar.ContentGeneration()), header_(header), entry_(entry)
    {
    }

    bool isValid() const override
    {
        if (bar_.isNull() || bar_->ContentGeneration() != generation_ || header_ < 0 || header_ >= bar_->HeaderCount())
            return false;
        return entry_ < 0 || entry_ < bar_->Header(header_).ButtonCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return bar_.isNull() ? nullptr : bar_->window()->windowHandle(); }

    QAccessibleInterface *parent() const override
    {
        if (bar_.isNull())
            return nullptr;
        return entry_ < 0 ? QAccessible::queryAccessibleInterface(bar_.data()) : ItemInterface(*bar_, header_, -1);
    }
    int childCount() const override { return isValid() && IsCategory() ? bar_->Header(header_).ButtonCount() : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (!isValid() || !IsCategory() || index < 0 || index >= childCount())
            return nullptr;
        return ItemInterface(*bar_, header_, index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const BarItemAccessible *entry = Of(bar_.data(), child);
        if (!isValid() || !IsCategory() || entry == nullptr || entry->IsCategory() || entry->header_ != header_)
            return -1;
        return entry->entry_;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (ScreenRect(i).contains(x, y))
                return child(i);
        }
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: return (IsCategory() ? bar_->Header(header_).Caption : Entry().Caption).trimmed();
        case QAccessible::Description: return IsCategory() ? QString() : EntryDescription(Entry());
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override { return isValid() ? ScreenRect(entry_) : QRect(); }
    QAccessible::Role role() const override { return IsCategory() ? QAccessible::ListItem : QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        const BarHit focused = bar_->FocusedItem();
        state.focused = bar_->hasFocus() && focused.header == header_
                        && (IsCategory() ? focused.kind == BarHit::Kind::Header
                                         : focused.kind == BarHit::Kind::Button && focused.button == entry_);
        const bool open = bar_->ActiveHeader() == header_;
        if (IsCategory()) {
            state.expandable = true;
            state.expanded = open;
            state.collapsed = !open;
            state.selectable = true;
            state.selected = open;
        } else {
            state.invisible = !open;
            state.offscreen = open && rect().isEmpty();
            state.pressed = pressed.bar == bar_ && pressed.header == header_ && pressed.entry == entry_;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        const BarHit item =
            IsCategory() ? BarHit{BarHit::Kind::Header, header_, -1} : BarHit{BarHit::Kind::Button, header_, entry_};
        if (name == setFocusAction()) {
            bar_->setFocus(Qt::OtherFocusReason);
            bar_->SetFocusedItem(item);
        } else if (name == pressAction()) {
            bar_->ActivateItem(item);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Return"), QStringLiteral("space")} : QStringList{};
    }

    bool IsCategory() const { return entry_ < 0; }
    int HeaderIndex() const { return header_; }

    // `other` as a valid item of `bar`, else nullptr: where it stands is
    // read off it, without making the interfaces of the items before it.
    static const BarItemAccessible *Of(const LauncherBar *bar, const QAccessibleInterface *other)
    {
        const auto *item = dynamic_cast<const BarItemAccessible *>(other);
        return item != nullptr && item->bar_.data() == bar && item->isValid() ? item : nullptr;
    }

private:
    const BarEntry &Entry() const { return bar_->Header(header_).Button(entry_); }
    // On screen: this category (entry -1) or its entry `entry`, the part
    // of an entry inside the body; empty when out of sight.
    QRect ScreenRect(int entry) const
    {
        const QRect local = entry < 0 ? bar_->HeaderRect(header_) : bar_->ButtonRect(header_, entry) & bar_->BodyRect();
        return local.isEmpty() ? QRect() : QRect(bar_->mapToGlobal(local.topLeft()), local.size());
    }

    QPointer<LauncherBar> bar_;
    int generation_;
    int header_;
    int entry_;
};

// The bar itself: a list of its categories (and the caption editor while
// one is open).
class LauncherBarAccessible : public QAccessibleWidget {
public:
    explicit LauncherBarAccessible(LauncherBar *bar) : QAccessibleWidget(bar, QAccessible::List) {}
    ~LauncherBarAccessible() override { Forget(); }

    // The categories, then the caption editor and the find while they are open.
    int childCount() const override { return Bar().HeaderCount() + int(Extras().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index >= 0 && index < Bar().HeaderCount())
            return Item(index, -1);
        const std::vector<QWidget *> extras = Extras();
        const int extra = index - Bar().HeaderCount();
        if (extra >= 0 && extra < int(extras.size()))
            return QAccessible::queryAccessibleInterface(extras[std::size_t(extra)]);
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == nullptr)
            return -1;
        const std::vector<QWidget *> extras = Extras();
        for (std::size_t i = 0; i < extras.size(); ++i)
            if (child->object() == extras[i])
                return Bar().HeaderCount() + int(i);
        const BarItemAccessible *item = BarItemAccessible::Of(&Bar(), child);
        return item != nullptr && item->IsCategory() ? item->HeaderIndex() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const BarHit hit = Bar().HitTest(Bar().mapFromGlobal(QPoint(x, y)));
        // An entry's point falls in its category.
        if (hit.kind == BarHit::Kind::Header || hit.kind == BarHit::Kind::Button)
            return Item(hit.header, -1);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (Editor() != nullptr && Editor()->hasFocus())
            return QAccessible::queryAccessibleInterface(Editor());
        if (QWidget *find = Bar().FindPanel(); find != nullptr && find->isAncestorOf(QApplication::focusWidget()))
            return QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        const BarHit focused = Bar().FocusedItem();
        if (focused.kind == BarHit::Kind::Header)
            return Item(focused.header, -1);
        if (focused.kind == BarHit::Kind::Button)
            return Item(focused.header, focused.button);
        return nullptr;
    }

    // The interface of a category or entry, made once per refill.
    QAccessibleInterface *Item(int header, int entry) const
    {
        if (generation_ != Bar().ContentGeneration()) {
            Forget();
            generation_ = Bar().ContentGeneration();
        }
        const auto key = std::make_pair(header, entry);
        if (const auto found = ids_.find(key); found != ids_.end())
            return QAccessible::accessibleInterface(found->second);
        auto *made = new BarItemAccessible(const_cast<LauncherBar &>(Bar()), header, entry);
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
        ids_.emplace(key, id);
        return made;
    }

private:
    LauncherBar &Bar() const { return *static_cast<LauncherBar *>(widget()); }
    QLineEdit *Editor() const { return Bar().CaptionEditor(); }
    std::vector<QWidget *> Extras() const
    {
        std::vector<QWidget *> extras;
        if (Editor() != nullptr)
            extras.push_back(Editor());
        if (QWidget *find = Bar().FindPanel())
            extras.push_back(find);
        return extras;
    }
    void Forget() const
    {
        for (const auto &[key, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    mutable std::map<std::pair<int, int>, QAccessible::Id> ids_;
    mutable int generation_ = 0;
};

QAccessibleInterface *MakeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("tavrin::LauncherBar") && object != nullptr && object->isWidgetType())
        return new LauncherBarAccessible(static_cast<LauncherBar *>(object));
    return nullptr;
}

LauncherBarAccessible *BarInterface(LauncherBar &bar)
{
    return dynamic_cast<LauncherBarAccessible *>(QAccessible::queryAccessibleInterface(&bar));
}

QAccessibleInterface *ItemInterface(LauncherBar &bar, int header, int entry)
{
    LauncherBarAccessible *list = BarInterface(bar);
    return list == nullptr ? nullptr : list->Item(header, entry);
}

} // namespace

void InstallLauncherBarAccessibility()
{
    // Qt keeps a factory once however often it comes, and drops it with
    // the application object: installed at each use, it is there for a
    // later application object too.
    QAccessible::installFactory(MakeInterface);
}

void AnnounceFocus(LauncherBar &bar, const BarHit &item)
{
    if (!QAccessible::isActive() || !bar.hasFocus())
        return;
    QAccessibleInterface *target = nullptr;
    if (item.kind == BarHit::Kind::Header)
        target = ItemInterface(bar, item.header, -1);
    else if (item.kind == BarHit::Kind::Button)
        target = ItemInterface(bar, item.header, item.button);
    if (target == nullptr) {
        QAccessibleEvent event(&bar, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void AnnounceOpenHeaderChanged(LauncherBar &bar, int closed, int opened)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    for (const int header : {closed, opened}) {
        if (header < 0 || header >= bar.HeaderCount())
            continue;
        if (QAccessibleInterface *category = ItemInterface(bar, header, -1)) {
            QAccessibleStateChangeEvent event(category, changed);
            QAccessible::updateAccessibility(&event);
            // The open category is the list's selected item too, and every
            // bridge passes that change on.
            QAccessibleEvent selection(category, QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
        }
    }
}

void AnnounceEntryPressed(LauncherBar &bar, const BarEntry &entry, bool isPressed)
{
    const int header = entry.Header().Index();
    pressed = isPressed ? PressedEntry{&bar, header, entry.Index()} : PressedEntry{};
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *button = ItemInterface(bar, header, entry.Index())) {
        QAccessible::State changed;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QString EntryDescriptionOf(const BarEntry &entry)
{
    return EntryDescription(entry);
}

void AnnounceDescriptionChanged(LauncherBar &bar, const BarEntry &entry)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *button = ItemInterface(bar, entry.Header().Index(), entry.Index())) {
        QAccessibleEvent event(button, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceContentReplaced(LauncherBar &bar)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&bar, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace tavrin
