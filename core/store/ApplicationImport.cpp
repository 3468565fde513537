#include "store/ApplicationImport.h"

#include "store/BarOrder.h"
#include "store/Database.h"
#include "store/TableColumns.h"

#include <QFileInfo>
#include <QSet>

namespace tavrin {

namespace {

QString DesktopFileId(const QString &path)
{
    return QFileInfo(path).fileName();
}

bool IsDesktopFile(const QString &path)
{
    return path.endsWith(QStringLiteral(".desktop"));
}

ImportCount Import(Database &store, const std::vector<CategoryGroup> &groups)
{
    const QStringList entryColumns = ColumnsOf(store, QStringLiteral("软件"));
    RequirePosition(entryColumns, 3, QStringLiteral("软件"));
    const QStringList categoryColumns = ColumnsOf(store, QStringLiteral("分类"));
    RequirePosition(categoryColumns, 1, QStringLiteral("分类"));

    PresentApplications present(store);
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
            if (present.Contains(application.desktopFile))
                continue;
            present.Add(application.desktopFile);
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

PresentApplications::PresentApplications(Database &store)
{
    const StatementPtr entries = store.Prepare(QStringLiteral("select * from 软件;"));
    while (entries->Next())
        Add(entries->ColumnText(2));
}

bool PresentApplications::Contains(const QString &desktopFile) const
{
    // Every ID held ends in ".desktop", so other files never match one.
    return targets_.contains(desktopFile) || desktopIds_.contains(DesktopFileId(desktopFile));
}

void PresentApplications::Add(const QString &desktopFile)
{
    targets_.insert(desktopFile);
    if (IsDesktopFile(desktopFile))
        desktopIds_.insert(DesktopFileId(desktopFile));
}

ImportCount ImportApplications(Database &store, const std::vector<CategoryGroup> &groups)
{
    ImportCount count;
    store.InTransaction([&] { count = Import(store, groups); }, Database::TransactionStart::Immediate);
    return count;
}

} // namespace tavrin
