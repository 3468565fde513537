#include "store/EntryWriter.h"

#include "store/BarOrder.h"
#include "store/Database.h"
#include "store/TableColumns.h"

#include <algorithm>

namespace tavrin {

namespace {

void Insert(Database &store, const QString &category, int position, const std::vector<NewEntry> &entries)
{
    const QStringList columns = ColumnsOf(store, QStringLiteral("软件"));
    RequirePosition(columns, 3, QStringLiteral("软件"));

    const TableShape shape = ShapeOf(store, QStringLiteral("软件"));
    std::vector<qint64> order = EntriesInBarOrder(store, shape, category);

    const StatementPtr insert =
        store.Prepare(QStringLiteral("insert into 软件(%1, %2, %3, 分类) values(?1, ?2, ?3, ?4);")
                          .arg(QuotedName(columns.at(1)), QuotedName(columns.at(2)), QuotedName(columns.at(3))));
    const StatementPtr lastRow = store.Prepare(QStringLiteral("select last_insert_rowid();"));
    std::vector<qint64> added;
    for (const NewEntry &entry : entries) {
        insert->Reset();
        insert->BindText(1, entry.name);
        insert->BindText(2, entry.target);
        insert->BindText(3, entry.parameters);
        insert->BindText(4, category);
        insert->Next();
        lastRow->Reset();
        lastRow->Next();
        added.push_back(lastRow->ColumnInteger(0));
    }
    const auto at = order.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(order));
    order.insert(at, added.begin(), added.end());

    Renumber(store, shape, order);
}

} // namespace

void InsertEntries(Database &store, const QString &category, int position, const std::vector<NewEntry> &entries)
{
    store.InTransaction([&] { Insert(store, category, position, entries); }, Database::TransactionStart::Immediate);
}

} // namespace tavrin
