#pragma once
// The columns of a store's table as the bar reads them: by position in
// "select *", whatever they are called in this file.

#include <QString>
#include <QStringList>

namespace tavrin {

class Database;

// The column names in the order "select *" gives them. Throws StoreError
// with SQLite's message when the table is missing.
QStringList ColumnsOf(Database &store, const QString &table);

// Throws StoreError when the table has no column at `position`.
void RequirePosition(const QStringList &columns, int position, const QString &table);

// A name quoted as an SQL identifier.
QString QuotedName(const QString &name);

} // namespace tavrin
