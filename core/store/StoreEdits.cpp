#include "store/StoreEdits.h"

#include "store/BarOrder.h"
#include "store/Database.h"
#include "store/TableColumns.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace tavrin {

namespace {

const QString Entries = QStringLiteral("软件");
const QString Categories = QStringLiteral("分类");

// The categories table with the name of its caption column.
struct CategoryTable {
    explicit CategoryTable(Database &store) : shape(ShapeOf(store, Categories))
    {
        const QStringList columns = ColumnsOf(store, QuotedName(Categories));
        RequirePosition(columns, 1, Categories);
        nameColumn = QuotedName(columns.at(1));
    }
    TableShape shape;
    QString nameColumn;
};

// The entries table with the names of its name, target and parameters
// columns.
struct EntryTable {
    explicit EntryTable(Database &store) : shape(ShapeOf(store, Entries))
    {
        const QStringList columns = ColumnsOf(store, QuotedName(Entries));
        RequirePosition(columns, 3, Entries);
        for (int i = 1; i <= 3; ++i)
            fieldColumns << QuotedName(columns.at(i));
    }
    TableShape shape;
    QStringList fieldColumns; // positions 1 to 3
};

void RunImmediate(Database &store, const std::function<void()> &work)
{
    store.InTransaction(work, Database::TransactionStart::Immediate);
}

template <typename Rows> void RequireIndex(const Rows &rows, int index, const char *what)
{
    if (index < 0 || index >= std::ssize(rows))
        throw StoreError(QStringLiteral("no such %1").arg(QLatin1String(what)));
}

qint64 EntryAt(Database &store, const EntryTable &entries, const QString &category, int index)
{
    const std::vector<qint64> rows = EntriesInBarOrder(store, entries.shape, category);
    RequireIndex(rows, index, "entry");
    return rows[std::size_t(index)];
}

void RequireCategory(const std::vector<CategoryRow> &categories, const QString &name)
{
    if (std::none_of(categories.begin(), categories.end(), [&](const CategoryRow &row) { return row.name == name; }))
        throw StoreError(QStringLiteral("no such category"));
}

// Refuses a name that a category other than `self` has.
void RefuseTakenName(const std::vector<CategoryRow> &categories, const QString &name,
                     std::optional<qint64> self = std::nullopt)
{
    for (const CategoryRow &row : categories) {
        if (row.rowid != self && row.name == name)
            throw StoreError(QCoreApplication::translate("StoreEdits", "已有名为“%1”的分类。").arg(name));
    }
}

// Sets one column (a quoted name) of one row.
void WriteColumn(Database &store, const TableShape &shape, const QString &column, qint64 rowid, const QString &value)
{
    const StatementPtr update = store.Prepare(
        QStringLiteral("update %1 set %2=?1 where %3=?2;").arg(QuotedName(shape.table), column, shape.rowid));
    update->BindText(1, value);
    update->BindInteger(2, rowid);
    update->Next();
}

// Puts the entry at `index` among `category`'s other entries, clamped.
void PlaceEntry(Database &store, const EntryTable &entries, qint64 rowid, const QString &category, int index)
{
    std::vector<qint64> order = EntriesInBarOrder(store, entries.shape, category);
    order.erase(std::remove(order.begin(), order.end(), rowid), order.end());
    order.insert(order.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(order)), rowid);
    WriteColumn(store, entries.shape, QStringLiteral("分类"), rowid, category);
    Renumber(store, entries.shape, order);
}

// Moves an entry from one category to a place in another (or the same).
void MoveEntryTo(Database &store, const EntryTable &entries, qint64 rowid, const QString &from, const QString &to,
                 int index)
{
    PlaceEntry(store, entries, rowid, to, index);
    if (from != to)
        Renumber(store, entries.shape, EntriesInBarOrder(store, entries.shape, from));
}

} // namespace

EntryFields ReadEntryFields(Database &store, const QString &category, int index)
{
    EntryFields fields;
    store.InTransaction([&] {
        const EntryTable entries(store);
        const StatementPtr row =
            store.Prepare(QStringLiteral("select %1, %2, %3 from %4 where %5=?1;")
                              .arg(entries.fieldColumns.at(0), entries.fieldColumns.at(1), entries.fieldColumns.at(2),
                                   QuotedName(Entries), entries.shape.rowid));
        row->BindInteger(1, EntryAt(store, entries, category, index));
        if (!row->Next())
            throw StoreError(QStringLiteral("no such entry"));
        fields = EntryFields{row->ColumnText(0), row->ColumnText(1), row->ColumnText(2), category};
    });
    return fields;
}

void RenameEntry(Database &store, const QString &category, int index, const QString &name)
{
    RunImmediate(store, [&] {
        const EntryTable entries(store);
        WriteColumn(store, entries.shape, entries.fieldColumns.at(0), EntryAt(store, entries, category, index), name);
    });
}

void RenameCategory(Database &store, int categoryIndex, const QString &name)
{
    RunImmediate(store, [&] {
        const CategoryTable categories(store);
        const std::vector<CategoryRow> rows = CategoriesInBarOrder(store, categories.shape);
        RequireIndex(rows, categoryIndex, "category");
        const CategoryRow &category = rows[std::size_t(categoryIndex)];
        RefuseTakenName(rows, name, category.rowid);
        if (category.name == name)
            return;
        WriteColumn(store, categories.shape, categories.nameColumn, category.rowid, name);
        const StatementPtr follow = store.Prepare(QStringLiteral("update 软件 set 分类=?1 where 分类=?2;"));
        follow->BindText(1, name);
        follow->BindText(2, category.name);
        follow->Next();
    });
}

void AddCategory(Database &store, const QString &name)
{
    RunImmediate(store, [&] {
        const CategoryTable categories(store);
        RefuseTakenName(CategoriesInBarOrder(store, categories.shape), name);
        const StatementPtr insert =
            store.Prepare(QStringLiteral("insert into 分类(%1, 排序) values(?1, ?2);").arg(categories.nameColumn));
        insert->BindText(1, name);
        const StatementPtr orders = store.Prepare(QStringLiteral("select 排序 from 分类;"));
        insert->BindInteger(2, NextOrder(*orders));
        insert->Next();
    });
}

void MoveEntry(Database &store, const QString &fromCategory, int fromIndex, const QString &toCategory, int toIndex)
{
    RunImmediate(store, [&] {
        const EntryTable entries(store);
        const qint64 rowid = EntryAt(store, entries, fromCategory, fromIndex);
        const CategoryTable categories(store);
        RequireCategory(CategoriesInBarOrder(store, categories.shape), toCategory);
        MoveEntryTo(store, entries, rowid, fromCategory, toCategory, toIndex);
    });
}

void MoveCategory(Database &store, int fromIndex, int toIndex)
{
    RunImmediate(store, [&] {
        const CategoryTable categories(store);
        const std::vector<CategoryRow> rows = CategoriesInBarOrder(store, categories.shape);
        RequireIndex(rows, fromIndex, "category");
        std::vector<qint64> order;
        for (const CategoryRow &row : rows)
            order.push_back(row.rowid);
        const qint64 moving = order[std::size_t(fromIndex)];
        order.erase(order.begin() + fromIndex);
        order.insert(order.begin() + std::clamp<std::ptrdiff_t>(toIndex, 0, std::ssize(order)), moving);
        Renumber(store, categories.shape, order);
    });
}

void SetEntryFields(Database &store, const QString &category, int index, const EntryFields &fields)
{
    RunImmediate(store, [&] {
        const EntryTable entries(store);
        const qint64 rowid = EntryAt(store, entries, category, index);
        if (fields.category != category) {
            const CategoryTable categories(store);
            RequireCategory(CategoriesInBarOrder(store, categories.shape), fields.category);
        }
        const StatementPtr update = store.Prepare(QStringLiteral("update 软件 set %1=?1, %2=?2, %3=?3 where %4=?4;")
                                                      .arg(entries.fieldColumns.at(0), entries.fieldColumns.at(1),
                                                           entries.fieldColumns.at(2), entries.shape.rowid));
        update->BindText(1, fields.name);
        update->BindText(2, fields.target);
        update->BindText(3, fields.parameters);
        update->BindInteger(4, rowid);
        update->Next();
        if (fields.category != category)
            MoveEntryTo(store, entries, rowid, category, fields.category, std::numeric_limits<int>::max());
    });
}

RemovedRows RemoveEntry(Database &store, const QString &category, int index)
{
    RemovedRows removed;
    RunImmediate(store, [&] {
        const EntryTable entries(store);
        removed.rows.push_back(TakeRow(store, entries.shape, EntryAt(store, entries, category, index)));
    });
    return removed;
}

RemovedRows RemoveCategory(Database &store, int categoryIndex)
{
    RemovedRows removed;
    RunImmediate(store, [&] {
        const CategoryTable categories(store);
        const std::vector<CategoryRow> rows = CategoriesInBarOrder(store, categories.shape);
        RequireIndex(rows, categoryIndex, "category");
        const CategoryRow category = rows[std::size_t(categoryIndex)];
        removed.rows.push_back(TakeRow(store, categories.shape, category.rowid));
        const bool nameShared =
            std::count_if(rows.begin(), rows.end(), [&](const CategoryRow &row) { return row.name == category.name; })
            > 1;
        if (nameShared)
            return;
        const EntryTable entries(store);
        for (const qint64 rowid : EntriesInBarOrder(store, entries.shape, category.name))
            removed.rows.push_back(TakeRow(store, entries.shape, rowid));
    });
    return removed;
}

void RestoreRows(Database &store, const RemovedRows &removed)
{
    RunImmediate(store, [&] {
        std::vector<qint64> restoredCategories;
        for (const StoredRow &row : removed.rows) {
            const qint64 rowid = PutBack(store, row);
            if (row.table == Categories)
                restoredCategories.push_back(rowid);
        }
        if (restoredCategories.empty())
            return;
        const CategoryTable categories(store);
        const std::vector<CategoryRow> rows = CategoriesInBarOrder(store, categories.shape);
        for (const CategoryRow &row : rows) {
            if (std::find(restoredCategories.begin(), restoredCategories.end(), row.rowid) != restoredCategories.end())
                RefuseTakenName(rows, row.name, row.rowid);
        }
    });
}

} // namespace tavrin
