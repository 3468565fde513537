#include "store/TableColumns.h"

#include "store/Database.h"

#include <sqlite3.h>

namespace tavrin {

QStringList ColumnsOf(Database &store, const QString &table)
{
    const StatementPtr select = store.Prepare(QStringLiteral("select * from %1 limit 0;").arg(table));
    QStringList names;
    const int count = sqlite3_column_count(select->Handle());
    for (int i = 0; i < count; ++i)
        names << QString::fromUtf8(sqlite3_column_name(select->Handle(), i));
    return names;
}

void RequirePosition(const QStringList &columns, int position, const QString &table)
{
    if (columns.size() <= position)
        throw StoreError(QStringLiteral("SQLite3 error: table %1 has only %2 columns").arg(table).arg(columns.size()));
}

QString QuotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace tavrin
