#pragma once
// Editing the launcher bar in its store: renaming, moving, removing with
// undo, new categories and an entry's properties.
//
// Rows are named the way the window sees them. A category is its index in
// the bar: the categories table (分类) in the order of 排序, rows with the
// same 排序 in rowid order; its name is its column at position 1 as
// "select *" gives it. An entry is (category name, index among the
// category's entries in the bar): the rows of the entries table (软件)
// whose 分类 is that name, in the same order. Of an entry, the columns at
// positions 1, 2 and 3 are its name, target and parameters, whatever they
// are called. The helpers of store/BarOrder.h give these orders.
//
// Every operation is one transaction that takes the write lock at once:
// it is stored completely or not at all. Every failure throws StoreError:
// SQLite's message for an error of SQLite (a locked store, a missing table
// or column, a constraint), "no such entry" / "no such category" for an
// index out of range or a target category that is not in the bar, and
// 已有名为“<name>”的分类。 when a category would get the name another one
// has (its entries would merge with the other's without a word). Values are
// bound, never spliced into SQL; table and column names are quoted. The
// schema is never changed. The other columns of a row keep their values.
//
// 排序 is written as 1, 2, 3 … for every category or set of entries whose
// order an operation changes, in the order the bar is to show. A removal
// leaves the order of the rest as it is (gaps do not change the bar).
//
// A table WITHOUT ROWID cannot be edited (StoreError): its rows have no
// rowid to tell them apart. An INTEGER PRIMARY KEY is the rowid.

#include "store/StoredRows.h"

#include <QString>

#include <vector>

namespace tavrin {

class Database;

// The values of the properties dialog.
struct EntryFields {
    QString name;
    QString target;
    QString parameters;
    QString category;
};

// What a removal took out, for RestoreRows: every row with its table, its
// rowid and all its stored columns; categories before their entries.
struct RemovedRows {
    std::vector<StoredRow> rows;
};

// The entry's name, target and parameters (positions 1 to 3, as text) and
// its category, for the properties dialog.
EntryFields ReadEntryFields(Database &store, const QString &category, int index);

// Writes the entry's column at position 1.
void RenameEntry(Database &store, const QString &category, int index, const QString &name);

// Writes the category's column at position 1 and the 分类 of every entry
// that had the old name. Renaming a category to its own name changes
// nothing; to the name of another category is refused.
void RenameCategory(Database &store, int categoryIndex, const QString &name);

// A new, empty category at the end of the bar: the name at column
// position 1, 排序 one past the largest integer 排序 there is (1 in an empty
// table). A name another category has is refused.
void AddCategory(Database &store, const QString &name);

// Moves the entry to toCategory at toIndex: its index among toCategory's
// entries once it has left its place (so within one category, the index
// in the bar after the move). A negative toIndex means the first place,
// one beyond the end the last. 分类 becomes toCategory; 排序 is renumbered
// in the source and the target category. toCategory must be in the bar.
void MoveEntry(Database &store, const QString &fromCategory, int fromIndex, const QString &toCategory, int toIndex);

// Moves the category to toIndex, counted like MoveEntry's; 排序 of all
// categories is renumbered.
void MoveCategory(Database &store, int fromIndex, int toIndex);

// Writes name, target and parameters into positions 1 to 3. When
// fields.category differs from category (compared exactly), the entry
// moves to the end of that category, which must be in the bar, and both
// categories are renumbered.
void SetEntryFields(Database &store, const QString &category, int index, const EntryFields &fields);

// Deletes the entry and returns it for RestoreRows.
RemovedRows RemoveEntry(Database &store, const QString &category, int index);

// Deletes the category row and the entries of its name, and returns them
// for RestoreRows. When another category bears the same name, the entries
// stay: the bar still shows them under that one.
RemovedRows RemoveCategory(Database &store, int categoryIndex);

// Undoes a removal: inserts every row, in the order given, with all its
// columns as they were (values and storage classes, under the same rowid
// when that is free, else under a new one). Entries come back where their
// old 排序 puts them. A category whose name another category has now is
// refused, as for a rename; an entry whose category has gone is stored but
// not shown.
void RestoreRows(Database &store, const RemovedRows &removed);

} // namespace tavrin
