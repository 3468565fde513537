#pragma once
// What the store edits need to know about a table to tell its rows apart
// and to put a removed row back exactly: the name that reaches the rowid,
// the columns a row stores, and which of them is the rowid itself.

#include <QString>
#include <QStringList>

namespace tavrin {

class Database;

struct TableShape {
    QString table;
    // "rowid", or "_rowid_" / "oid" when a column is called "rowid": the
    // first of the three that no column takes; usable as is in SQL.
    QString rowid;
    // The stored columns in declaration order: generated columns are left
    // out, as SQLite computes them. Names as declared (not quoted).
    QStringList columns;
    // The position in columns of the INTEGER PRIMARY KEY that is the rowid
    // under another name; -1 when there is none.
    int rowidColumn = -1;
};

// Throws StoreError with SQLite's message when the table is missing, and
// a StoreError of its own for a table WITHOUT ROWID or whose columns take
// all three names of the rowid: their rows cannot be edited one by one.
TableShape ShapeOf(Database &store, const QString &table);

} // namespace tavrin
