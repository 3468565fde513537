#include "store/ApplicationImport.h"

#include "store/Database.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

namespace tavrin {

namespace {

QString QuotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// The column names of a table in the order "select *" gives them; SQLite's
// own error when the table is missing.
QStringList ColumnsOf(Database &store, const QString &table)
{
    const StatementPtr select = store.Prepare(QStringLiteral("select * from %1 limit 0;").arg(table));
    QStringList names;
    const int count = sqlite3_column_count(select->Handle());
    for (int i = 0; i < count; ++i)
        names << QString::fromUtf8(sqlite3_column_name(select->Handle(), i));
    return names;
}

// The bar reads the columns up to `position`; 分类 and 排序 are named in
// the statements, which give SQLite's own error when one is missing.
void RequirePositions(const QStringList &columns, int position, const QString &table)
{
    if (columns.size() <= position)
        throw StoreError(QStringLiteral("SQLite3 error: table %1 has only %2 columns").arg(table).arg(columns.size()));
}

qint64 Integer(const QString &text, bool *ok)
{
    return text.toLongLong(ok);
}

// One past the largest integer order number of the rows the statement
// gives in its first column; 1 when there is none.
qint64 NextOrder(Statement &orders)
{
    qint64 largest = 0;
    while (orders.Next()) {
        bool ok = false;
        const qint64 value = Integer(orders.ColumnText(0), &ok);
        if (ok && value > largest)
            largest = value;
    }
    return largest + 1;
}

QString DesktopFileId(const QString &path)
{
    return QFileInfo(path).fileName();
}

ImportCount Import(Database &store, const std::vector<CategoryGroup> &groups)
{
    const QStringList entryColumns = ColumnsOf(store, QStringLiteral("软件"));
    RequirePositions(entryColumns, 3, QStringLiteral("软件"));
    const QStringList categoryColumns = ColumnsOf(store, QStringLiteral("分类"));
    RequirePositions(categoryColumns, 1, QStringLiteral("分类"));

    // What is there already.
    QSet<QString> targets;
    QSet<QString> desktopIds;
    {
        const StatementPtr entries = store.Prepare(QStringLiteral("select * from 软件;"));
        while (entries->Next()) {
            const QString target = entries->ColumnText(2);
            targets.insert(target);
            if (target.endsWith(QStringLiteral(".desktop")))
                desktopIds.insert(DesktopFileId(target));
        }
    }
    QSet<QString> categories;
    {
        const StatementPtr rows = store.Prepare(QStringLiteral("select * from 分类;"));
        while (rows->Next())
            categories.insert(rows->ColumnText(1));
    }
    const StatementPtr categoryOrders = store.Prepare(QStringLiteral("select 排序 from 分类;"));
    qint64 nextCategoryOrder = NextOrder(*categoryOrders);

    const StatementPtr entryOrders = store.Prepare(QStringLiteral("select 排序 from 软件 where 分类=?1;"));
    const StatementPtr insertCategory = store.Prepare(
        QStringLiteral("insert into 分类(%1, 排序) values(?1, ?2);").arg(QuotedName(categoryColumns.at(1))));
    const StatementPtr insertEntry = store.Prepare(
        QStringLiteral("insert into 软件(%1, %2, %3, 分类, 排序) values(?1, ?2, '', ?3, ?4);")
            .arg(QuotedName(entryColumns.at(1)), QuotedName(entryColumns.at(2)), QuotedName(entryColumns.at(3))));

    ImportCount count;
    for (const CategoryGroup &group : groups) {
        std::vector<const InstalledApplication *> missing;
        for (const InstalledApplication &application : group.applications) {
            const QString id = DesktopFileId(application.desktopFile);
            if (targets.contains(application.desktopFile) || desktopIds.contains(id))
                continue;
            targets.insert(application.desktopFile);
            desktopIds.insert(id);
            missing.push_back(&application);
        }
        if (missing.empty())
            continue;
        if (!categories.contains(group.name)) {
            insertCategory->Reset();
            insertCategory->BindText(1, group.name);
            insertCategory->BindInteger(2, nextCategoryOrder++);
            insertCategory->Next();
            categories.insert(group.name);
            ++count.categories;
        }
        entryOrders->Reset();
        entryOrders->BindText(1, group.name);
        qint64 nextEntryOrder = NextOrder(*entryOrders);
        for (const InstalledApplication *application : missing) {
            insertEntry->Reset();
            insertEntry->BindText(1, application->name);
            insertEntry->BindText(2, application->desktopFile);
            insertEntry->BindText(3, group.name);
            insertEntry->BindInteger(4, nextEntryOrder++);
            insertEntry->Next();
            ++count.entries;
        }
    }
    return count;
}

} // namespace

ImportCount ImportApplications(Database &store, const std::vector<CategoryGroup> &groups)
{
    store.Execute(QStringLiteral("begin immediate;"));
    try {
        const ImportCount count = Import(store, groups);
        store.Execute(QStringLiteral("commit;"));
        return count;
    } catch (...) {
        try {
            store.Execute(QStringLiteral("rollback;"));
        } catch (const StoreError &) {
            // The transaction is gone already.
        }
        throw;
    }
}

} // namespace tavrin
