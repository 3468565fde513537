#include "store/StoredRows.h"

#include "store/Database.h"
#include "store/TableColumns.h"

namespace tavrin {

namespace {

bool RowidTaken(Database &store, const TableShape &shape, qint64 rowid)
{
    const StatementPtr row =
        store.Prepare(QStringLiteral("select 1 from %1 where %2=?1;").arg(QuotedName(shape.table), shape.rowid));
    row->BindInteger(1, rowid);
    return row->Next();
}

} // namespace

StoredRow TakeRow(Database &store, const TableShape &shape, qint64 rowid)
{
    QStringList names;
    for (const QString &column : shape.columns)
        names << QuotedName(column);
    const StatementPtr select =
        store.Prepare(QStringLiteral("select %1 from %2 where %3=?1;")
                          .arg(names.join(QStringLiteral(", ")), QuotedName(shape.table), shape.rowid));
    select->BindInteger(1, rowid);
    if (!select->Next())
        throw StoreError(QStringLiteral("SQLite3 error: no row %1 in table %2").arg(rowid).arg(shape.table));
    StoredRow row{shape.table, rowid, {}};
    for (int i = 0; i < shape.columns.size(); ++i)
        row.columns.push_back({shape.columns.at(i), select->ColumnValueAt(i)});
    select->Reset();

    const StatementPtr remove =
        store.Prepare(QStringLiteral("delete from %1 where %2=?1;").arg(QuotedName(shape.table), shape.rowid));
    remove->BindInteger(1, rowid);
    remove->Next();
    return row;
}

qint64 PutBack(Database &store, const StoredRow &row)
{
    const TableShape shape = ShapeOf(store, row.table);
    const QString rowidColumn = shape.rowidColumn >= 0 ? shape.columns.at(shape.rowidColumn) : QString();
    const bool sameRowid = !RowidTaken(store, shape, row.rowid);

    QStringList names;
    std::vector<StoredValue> values;
    bool rowidGiven = false;
    for (const StoredColumn &column : row.columns) {
        names << QuotedName(column.name);
        if (!rowidColumn.isEmpty() && column.name.compare(rowidColumn, Qt::CaseInsensitive) == 0) {
            // The rowid under its declared name; NULL takes a new one.
            if (sameRowid)
                values.emplace_back(std::in_place_type<qint64>, row.rowid);
            else
                values.emplace_back(std::in_place_type<std::monostate>);
            rowidGiven = true;
        } else {
            values.push_back(column.value);
        }
    }
    if (sameRowid && !rowidGiven) {
        names << shape.rowid;
        values.emplace_back(std::in_place_type<qint64>, row.rowid);
    }
    QStringList places;
    for (std::size_t i = 1; i <= values.size(); ++i)
        places << QStringLiteral("?%1").arg(i);
    const StatementPtr insert = store.Prepare(
        QStringLiteral("insert into %1(%2) values(%3);")
            .arg(QuotedName(row.table), names.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))));
    for (std::size_t i = 0; i < values.size(); ++i)
        insert->BindValue(int(i) + 1, values[i]);
    insert->Next();

    const StatementPtr lastRow = store.Prepare(QStringLiteral("select last_insert_rowid();"));
    lastRow->Next();
    return lastRow->ColumnInteger(0);
}

} // namespace tavrin
