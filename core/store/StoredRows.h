#pragma once
// Taking a row out of a table and putting it back exactly: every stored
// column with its value and storage class, and the same rowid when that is
// still free.

#include "store/StoredValue.h"
#include "store/TableShape.h"

#include <QString>

#include <vector>

namespace tavrin {

class Database;

struct StoredColumn {
    QString name; // as declared, not quoted
    StoredValue value;
};

struct StoredRow {
    QString table; // not quoted
    qint64 rowid = 0;
    // The table's stored columns (TableShape::columns), in that order.
    std::vector<StoredColumn> columns;
};

// Reads the row with every stored column and deletes it. Throws StoreError
// when there is no such row.
StoredRow TakeRow(Database &store, const TableShape &shape, qint64 rowid);

// Inserts the row with all its columns: under its rowid when no row has
// that rowid now, else under a new one (an INTEGER PRIMARY KEY, being the
// rowid, then gets the new value too). Returns the rowid it got. Throws
// StoreError with SQLite's message (a missing table or column, a
// constraint).
qint64 PutBack(Database &store, const StoredRow &row);

} // namespace tavrin
