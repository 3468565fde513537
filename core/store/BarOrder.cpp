#include "store/BarOrder.h"

#include "store/Database.h"
#include "store/TableColumns.h"

namespace tavrin {

std::vector<CategoryRow> CategoriesInBarOrder(Database &store, const TableShape &shape)
{
    const StatementPtr rows = store.Prepare(
        QStringLiteral("select %1, * from %2 order by 排序, %1;").arg(shape.rowid, QuotedName(shape.table)));
    if (rows->ColumnCount() < 3)
        throw StoreError(QStringLiteral("SQLite3 error: table %1 has only %2 columns")
                             .arg(shape.table)
                             .arg(rows->ColumnCount() - 1));
    std::vector<CategoryRow> categories;
    while (rows->Next())
        categories.push_back({rows->ColumnInteger(0), rows->ColumnText(2)});
    return categories;
}

std::vector<qint64> EntriesInBarOrder(Database &store, const TableShape &shape, const QString &category)
{
    const StatementPtr rows = store.Prepare(
        QStringLiteral("select %1 from %2 where 分类=?1 order by 排序, %1;").arg(shape.rowid, QuotedName(shape.table)));
    rows->BindText(1, category);
    std::vector<qint64> rowids;
    while (rows->Next())
        rowids.push_back(rows->ColumnInteger(0));
    return rowids;
}

void Renumber(Database &store, const TableShape &shape, const std::vector<qint64> &rowids)
{
    const StatementPtr renumber =
        store.Prepare(QStringLiteral("update %1 set 排序=?1 where %2=?2;").arg(QuotedName(shape.table), shape.rowid));
    for (std::size_t i = 0; i < rowids.size(); ++i) {
        renumber->Reset();
        renumber->BindInteger(1, static_cast<qint64>(i + 1));
        renumber->BindInteger(2, rowids[i]);
        renumber->Next();
    }
}

qint64 NextOrder(Statement &orders)
{
    qint64 largest = 0;
    while (orders.Next()) {
        bool ok = false;
        const qint64 value = orders.ColumnText(0).toLongLong(&ok);
        if (ok && value > largest)
            largest = value;
    }
    return largest + 1;
}

} // namespace tavrin
