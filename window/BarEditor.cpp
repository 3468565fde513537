#include "BarEditor.h"

#include "apps/DesktopApplications.h"
#include "apps/DesktopFileName.h"
#include "controls/ImportApplicationsDialog.h"
#include "store/ApplicationImport.h"
#include "store/Database.h"
#include "store/EntryWriter.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace tavrin {

namespace {

// Runs a dialog and hands the keyboard back to the launcher afterwards, as
// the message boxes do (the window manager does not focus a dock window by
// itself).
int ExecAndReturn(QDialog &dialog, QWidget *owner)
{
    const int result = dialog.exec();
    if (owner != nullptr)
        owner->activateWindow();
    return result;
}

bool AskYesNo(QWidget *owner, const QString &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tavrin"), question, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("BarEditor", "删除"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("BarEditor", "取消"));
    box.setDefaultButton(QMessageBox::No);
    return ExecAndReturn(box, owner) == QMessageBox::Yes;
}

std::optional<EntryProperties> PropertiesFromDialog(QWidget *owner, const EntryProperties &current,
                                                    const QStringList &categories)
{
    EntryPropertiesDialog dialog(current, categories, owner);
    if (ExecAndReturn(dialog, owner) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Properties();
}

std::optional<std::vector<CategoryGroup>> ApplicationsFromDialog(QWidget *owner, Database &store)
{
    const PresentApplications present(store);
    ImportApplicationsDialog dialog(
        GroupByCategory(DesktopApplicationSource().Applications()),
        [&](const QString &file) { return present.Contains(file); }, owner);
    if (ExecAndReturn(dialog, owner) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

// The caption of an entry without the blank the bar puts before it.
QString EntryName(const QString &caption)
{
    return caption.startsWith(u' ') ? caption.mid(1) : caption;
}

} // namespace

BarEditor::BarEditor(QWidget &owner, Database &store, LauncherBar &bar, std::function<void(const QString &)> showStored)
    : Guard([](const std::function<void()> &work) { work(); }), Confirm(AskYesNo), EditProperties(PropertiesFromDialog),
      ChooseApplications(ApplicationsFromDialog), owner_(owner), store_(store), bar_(bar),
      showStored_(std::move(showStored))
{
}

QString BarEditor::CaptionOf(int header) const
{
    return header >= 0 && header < bar_.HeaderCount() ? bar_.Header(header).Caption : QString();
}

QString BarEditor::OpenCaption() const
{
    return CaptionOf(bar_.ActiveHeader());
}

void BarEditor::Change(const std::function<void()> &change, const QString &open)
{
    try {
        change();
    } catch (const StoreError &) {
        showStored_(OpenCaption());
        throw;
    }
    showStored_(open);
}

void BarEditor::Rename(const BarHit &item)
{
    if (item.kind == BarHit::Kind::Header && item.header < bar_.HeaderCount()) {
        const int header = item.header;
        bar_.EditCaption(item, bar_.Header(header).Caption, [this, header](const QString &name) {
            if (name.isEmpty() || name == CaptionOf(header))
                return;
            // Called from the editor, outside any command: the guard shows
            // a failure.
            Guard([&] { Change([&] { RenameCategory(store_, header, name); }, name); });
        });
    } else if (item.kind == BarHit::Kind::Button && item.header == bar_.ActiveHeader()
               && item.button < bar_.Header(item.header).ButtonCount()) {
        const QString category = CaptionOf(item.header);
        const int index = item.button;
        bar_.EditCaption(item, EntryName(bar_.Header(item.header).Button(index).Caption),
                         [this, category, index](const QString &name) {
                             if (name.isEmpty())
                                 return;
                             Guard([&] { Change([&] { RenameEntry(store_, category, index, name); }, category); });
                         });
    }
}

void BarEditor::ShowProperties(const BarHit &item)
{
    if (item.kind != BarHit::Kind::Button || item.header != bar_.ActiveHeader())
        return;
    const QString category = CaptionOf(item.header);
    const EntryFields fields = ReadEntryFields(store_, category, item.button);
    QStringList categories;
    for (int i = 0; i < bar_.HeaderCount(); ++i)
        categories << bar_.Header(i).Caption;
    const std::optional<EntryProperties> changed = EditProperties(
        &owner_, EntryProperties{fields.name, fields.target, fields.parameters, fields.category}, categories);
    if (!changed)
        return;
    const int index = item.button;
    Change(
        [&] {
            SetEntryFields(store_, category, index,
                           EntryFields{changed->name, changed->target, changed->parameters, changed->category});
        },
        changed->category);
}

void BarEditor::Remove(const BarHit &item)
{
    if (item.kind == BarHit::Kind::Header && item.header < bar_.HeaderCount()) {
        const int header = item.header;
        const int entries = bar_.Header(header).ButtonCount();
        if (entries > 0
            && !Confirm(&owner_, QCoreApplication::translate(
                                     "BarEditor", "删除分类“%1”和其中的 %2 个项目？\n可以用“撤销删除”（Ctrl+Z）恢复。")
                                     .arg(CaptionOf(header))
                                     .arg(entries)))
            return;
        const QString open = header == bar_.ActiveHeader() ? CaptionOf(header - 1) : OpenCaption();
        Change([&] { removed_.push_back(RemoveCategory(store_, header)); }, open);
    } else if (item.kind == BarHit::Kind::Button && item.header == bar_.ActiveHeader()) {
        const QString category = CaptionOf(item.header);
        const int index = item.button;
        Change([&] { removed_.push_back(RemoveEntry(store_, category, index)); }, category);
    }
}

void BarEditor::NewCategory()
{
    QString name = QStringLiteral("新分类");
    QStringList taken;
    for (int i = 0; i < bar_.HeaderCount(); ++i)
        taken << bar_.Header(i).Caption;
    for (int n = 2; taken.contains(name); ++n)
        name = QStringLiteral("新分类 %1").arg(n);
    Change([&] { AddCategory(store_, name); }, name);
    for (int i = 0; i < bar_.HeaderCount(); ++i) {
        if (bar_.Header(i).Caption == name) {
            Rename(BarHit{BarHit::Kind::Header, i, -1});
            break;
        }
    }
}

void BarEditor::ImportApplications()
{
    const std::optional<std::vector<CategoryGroup>> chosen = ChooseApplications(&owner_, store_);
    if (!chosen || chosen->empty())
        return;
    const QString open = chosen->front().name;
    Change([&] { tavrin::ImportApplications(store_, *chosen); }, open);
}

void BarEditor::Undo()
{
    if (removed_.empty())
        return;
    // Taken off the list once it is back in the store, before anything else
    // can fail: it must not come back twice.
    try {
        RestoreRows(store_, removed_.back());
    } catch (const StoreError &) {
        showStored_(OpenCaption());
        throw;
    }
    removed_.pop_back();
    showStored_(OpenCaption());
}

void BarEditor::AddLinks(const std::vector<DroppedLink> &links, BarDropPlace place)
{
    const QString category = CaptionOf(place.header);
    if (category.isNull() || links.empty())
        return;
    std::vector<NewEntry> entries;
    for (const DroppedLink &link : links)
        entries.push_back(NewEntry{DroppedEntryName(link, DesktopFileName), link.target, QString()});
    Change([&] { InsertEntries(store_, category, place.position, entries); }, category);
}

void BarEditor::Arrange(const BarHit &item, BarDropPlace place)
{
    if (item.kind == BarHit::Kind::Button && place.header >= 0) {
        const QString from = CaptionOf(item.header);
        const QString to = CaptionOf(place.header);
        if (from.isNull() || to.isNull())
            return;
        // The place counts the entries before it with the dragged one still
        // there; MoveEntry counts them without it.
        const int toIndex =
            (item.header == place.header && place.position > item.button) ? place.position - 1 : place.position;
        if (item.header == place.header && toIndex == item.button)
            return;
        Change([&] { MoveEntry(store_, from, item.button, to, toIndex); }, to);
    } else if (item.kind == BarHit::Kind::Header && place.header < 0) {
        const int toIndex = place.position > item.header ? place.position - 1 : place.position;
        if (toIndex == item.header)
            return;
        Change([&] { MoveCategory(store_, item.header, toIndex); }, OpenCaption());
    }
}

} // namespace tavrin
