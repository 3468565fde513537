#pragma once

// Editing the launcher bar: the commands a user gives on an item of the
// bar (rename in place, properties, remove, new category, import of
// installed applications, undo of removals) and the arranging of items by
// dragging them inside the bar. Each command is one store transaction
// (store/StoreEdits.h); afterwards the bar shows the store as it now is,
// with the category the change was made in open. A command that fails
// throws the store's error for the window's error box, after the bar has
// been filled from the store again (so it shows what is stored).
//
// Removals can be undone for as long as the program runs, newest first:
// the rows come back with all their columns.

#include "apps/MenuCategories.h"
#include "bar/DroppedLinks.h"
#include "controls/EntryPropertiesDialog.h"
#include "launcherbar/LauncherBar.h"
#include "store/StoreEdits.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tavrin {

class Database;

class BarEditor {
public:
    // showStored fills the bar from the store and opens the category of the
    // caption given (keeping the scroll when it is the open one).
    BarEditor(QWidget &owner, Database &store, LauncherBar &bar,
              std::function<void(const QString &openCaption)> showStored);

    // Runs the work of a rename when its editor closes, which happens outside
    // any command: the window shows what it throws in the error box.
    std::function<void(const std::function<void()> &work)> Guard;

    // ---- how the user is asked; tests answer themselves --------------------
    // Yes or no to a question.
    std::function<bool(QWidget *owner, const QString &question)> Confirm;
    // The properties dialog: the new values, or none when cancelled.
    std::function<std::optional<EntryProperties>(QWidget *owner, const EntryProperties &current,
                                                 const QStringList &categories)>
        EditProperties;
    // The import dialog over the installed applications: the chosen ones,
    // or none when cancelled.
    std::function<std::optional<std::vector<CategoryGroup>>(QWidget *owner, Database &store)> ChooseApplications;

    // ---- commands on an item: a Header, or a Button of the open header -----
    // Opens the caption editor; the name is stored when the editor is left.
    void Rename(const BarHit &item);
    void ShowProperties(const BarHit &item);
    // A category that holds entries asks first.
    void Remove(const BarHit &item);
    // A new category at the end, named 新分类 (新分类 2, … when taken),
    // opened, with its caption editor open.
    void NewCategory();
    void ImportApplications();
    bool CanUndo() const { return !removed_.empty(); }
    void Undo();

    // ---- dropping and arranging --------------------------------------------
    // Links dropped from another program become entries at the place, named
    // by DroppedEntryName, in one transaction.
    void AddLinks(const std::vector<DroppedLink> &links, BarDropPlace place);
    // An item of the bar dropped at a place of the bar (LauncherBar::OnDrop).
    void Arrange(const BarHit &item, BarDropPlace place);

private:
    QString CaptionOf(int header) const;
    QString OpenCaption() const;
    // Runs a store change; then the bar shows the store with `open` open,
    // also when the change failed (which is then thrown on).
    void Change(const std::function<void()> &change, const QString &open);

    QWidget &owner_;
    Database &store_;
    LauncherBar &bar_;
    std::function<void(const QString &)> showStored_;
    std::vector<RemovedRows> removed_;
};

} // namespace tavrin
