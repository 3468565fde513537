#include "store/IndexedEntryCopy.h"

#include <sqlite3.h>

#include <algorithm>

namespace tavrin {

namespace {

// The CREATE statement SQLite keeps for the entries table of the main
// schema. SQLite stores it with the first two words as "CREATE TABLE"
// followed by one space; virtual tables start otherwise.
QString EntriesTableDefinition(Database &database)
{
    const StatementPtr definition =
        database.Prepare(QStringLiteral("select sql from main.sqlite_master where type = 'table' and name = '软件';"));
    return definition->Next() ? definition->ColumnText(0) : QString();
}

// The copy is made from a plain table's definition only; what follows the
// prefix are the columns and constraints.
const QString PlainTablePrefix = QStringLiteral("CREATE TABLE ");

// SQLite cannot drop a table while a statement of the connection is in the
// middle of its result ("database table is locked"). A copy made then could
// not be dropped, and would catch every later write to the entries table.
bool StatementInProgress(const Database &database)
{
    return std::any_of(database.Statements().begin(), database.Statements().end(),
                       [](const Statement *statement) { return sqlite3_stmt_busy(statement->Handle()) != 0; });
}

} // namespace

IndexedEntryCopy::IndexedEntryCopy(Database &database) : database_(database)
{
    if (!database_.Connected() || StatementInProgress(database_))
        return;
    try {
        const QString definition = EntriesTableDefinition(database_);
        if (!definition.startsWith(PlainTablePrefix))
            return;
        database_.Execute(QStringLiteral("CREATE TEMP TABLE ") + definition.mid(PlainTablePrefix.size()));
        active_ = true;
        database_.Execute(QStringLiteral("insert into temp.软件 select * from main.软件 order by rowid;"));
        database_.Execute(QStringLiteral("create index temp.tavrin_entries_by_category on 软件(分类, 排序);"));
    } catch (const StoreError &) {
        Drop();
    }
}

bool IndexedEntryCopy::PaysOff(Database &database, std::int64_t questions)
{
    if (!database.Connected() || questions <= 0)
        return false;
    try {
        // Only a plain table is copied; a view is not read here either.
        if (!EntriesTableDefinition(database).startsWith(PlainTablePrefix))
            return false;
        const StatementPtr count = database.Prepare(QStringLiteral("select count(*) from main.软件;"));
        if (!count->Next())
            return false;
        const std::int64_t rows = count->ColumnInteger(0);
        // Compared by division: questions x rows may not fit.
        return rows > 0 && questions >= (RowReadsWorthACopy + rows - 1) / rows;
    } catch (const StoreError &) {
        return false;
    }
}

IndexedEntryCopy::~IndexedEntryCopy()
{
    Drop();
}

void IndexedEntryCopy::Drop() noexcept
{
    if (!active_)
        return;
    active_ = false;
    try {
        database_.Execute(QStringLiteral("drop table temp.软件;"));
    } catch (const StoreError &) {
        // A copy that cannot be dropped goes with the connection; the
        // temporary schema is never written to the file.
    }
}

} // namespace tavrin
