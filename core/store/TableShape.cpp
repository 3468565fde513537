#include "store/TableShape.h"

#include "store/Database.h"
#include "store/TableColumns.h"

namespace tavrin {

namespace {

// The temporary schema comes first, as for an unqualified table name.
bool WithoutRowid(Database &store, const QString &table)
{
    const StatementPtr list =
        store.Prepare(QStringLiteral("select wr from pragma_table_list(?1) order by schema = 'temp' desc limit 1;"));
    list->BindText(1, table);
    return list->Next() && list->ColumnInteger(0) != 0;
}

// A primary key that is not the rowid gets an index of its own.
bool PrimaryKeyHasIndex(Database &store, const QString &table)
{
    const StatementPtr indexes =
        store.Prepare(QStringLiteral("select 1 from pragma_index_list(?1) where origin = 'pk';"));
    indexes->BindText(1, table);
    return indexes->Next();
}

} // namespace

TableShape ShapeOf(Database &store, const QString &table)
{
    TableShape shape;
    shape.table = table;
    const QStringList all = ColumnsOf(store, QuotedName(table)); // SQLite's message for a missing table
    if (WithoutRowid(store, table))
        throw StoreError(QStringLiteral("SQLite3 error: table %1 has no rowid; its rows cannot be edited").arg(table));

    int primaryKeyColumn = -1;
    int primaryKeyColumns = 0;
    const StatementPtr info = store.Prepare(QStringLiteral("select name, pk, hidden from pragma_table_xinfo(?1);"));
    info->BindText(1, table);
    while (info->Next()) {
        if (info->ColumnInteger(2) != 0) // generated (or hidden) columns
            continue;
        if (info->ColumnInteger(1) != 0) {
            ++primaryKeyColumns;
            primaryKeyColumn = int(shape.columns.size());
        }
        shape.columns << info->ColumnText(0);
    }
    if (primaryKeyColumns == 1 && !PrimaryKeyHasIndex(store, table))
        shape.rowidColumn = primaryKeyColumn;

    for (const QString &name : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
        if (!all.contains(name, Qt::CaseInsensitive)) {
            shape.rowid = name;
            return shape;
        }
    }
    throw StoreError(QStringLiteral("SQLite3 error: the columns of table %1 hide its rowid").arg(table));
}

} // namespace tavrin
