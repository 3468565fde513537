#include "store/Database.h"
#include "store/IndexedEntryCopy.h"
#include "store/Statements.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>

#include <string>

using namespace tavrin;

namespace {

// The categories the tests ask about: text that differs only in case, a
// number written as text, the empty text, a name nobody uses, non-ASCII.
const QStringList Probes = {QStringLiteral("A"), QStringLiteral("a"),  QStringLiteral("5"),
                            QStringLiteral(""),  QStringLiteral("无"), QStringLiteral("Ä")};

// What the bar's two statements answer for one category: the count, then
// every column of every row in the order they come; or the error.
QString Answer(Database &db, const QString &category)
{
    try {
        QStringList lines;
        const StatementPtr count = db.Prepare(sql::CountEntriesOfCategory);
        count->BindText(1, category);
        lines << (count->Next() ? count->ColumnText(0) : QStringLiteral("<no count row>"));
        const StatementPtr rows = db.Prepare(sql::SelectEntriesOfCategory);
        rows->BindText(1, category);
        const int columns = sqlite3_column_count(rows->Handle());
        while (rows->Next()) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << rows->ColumnText(c);
            lines << cells.join(u'|');
        }
        return lines.join(u'\n');
    } catch (const StoreError &error) {
        return error.Message();
    }
}

std::string Answers(Database &db)
{
    QStringList answers;
    for (const QString &probe : Probes)
        answers << QStringLiteral("[") + probe + QStringLiteral("]\n") + Answer(db, probe);
    return answers.join(u'\n').toStdString();
}

// Rows of many kinds: categories of every storage class and case, order
// values that tie, are missing, are text or fractions.
const char *const MixedRows = "insert into 软件(name, target, params, 分类, 排序) values"
                              "('a1', '/bin/a1', '', 'A', 2), ('a2', '/bin/a2', '', 'A', 1),"
                              "('a3', '/bin/a3', '-x', 'A', 1), ('a4', '', '', 'A', NULL),"
                              "('a5', '', '', 'A', 'x'), ('a6', '', '', 'A', 1.5), ('a7', '', '', 'A', '10'),"
                              "('a8', '', '', 'A', '9'), ('l1', '', '', 'a', 1), ('n1', '', '', 5, 1),"
                              "('n2', '', '', '5', 2), ('n3', '', '', 5.0, 3), ('e1', '', '', '', 1),"
                              "('e2', '', '', NULL, 1), ('u1', '', '', 'Ä', 3), ('u2', '', '', 'ä', 1);";

struct Case {
    const char *name;
    const char *entriesTable;
    bool copied;
    const char *orderColumn = "排序";
};

const Case Cases[] = {
    {"untyped columns", "create table 软件(id integer primary key, name, target, params, 分类, 排序);", true},
    {"typed columns",
     "create table 软件(id integer primary key, name text, target text, params text, 分类 text, 排序 integer);", true},
    {"category without case",
     "create table 软件(id integer primary key, name, target, params, 分类 collate nocase, 排序);", true},
    {"order as text, reversed",
     "create table 软件(id integer primary key autoincrement, name, target, params, 分类, 排序 text collate nocase);",
     true},
    {"no key column", "create table \"软件\" (name, target, params, 分类, 排序);", true},
    {"without rowid", "create table 软件(name primary key, target, params, 分类, 排序) without rowid;", false},
    {"no order column", "create table 软件(id integer primary key, name, target, params, 分类, 顺序);", false, "顺序"},
};

} // namespace

TEST(IndexedEntryCopy, TheStatementsGiveTheSameRowsInTheSameOrder)
{
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.name);
        CurrentTempFolder folder;
        Database db;
        db.Open(QStringLiteral("data.db"));
        db.Execute(QString::fromUtf8(c.entriesTable));
        const QString orderColumn = QString::fromUtf8(c.orderColumn);
        db.Execute(QString::fromUtf8(MixedRows).replace(QStringLiteral("分类, 排序)"),
                                                        QStringLiteral("分类, ") + orderColumn + u')'));
        // a2 goes in again last, so that rows with equal order values meet
        // in both orders of insertion.
        db.Execute(QStringLiteral("delete from 软件 where name = 'a2';"));
        db.Execute(QStringLiteral("insert into 软件(name, target, params, 分类, ") + orderColumn
                   + QStringLiteral(") values('a2', '/bin/a2', '', 'A', 1);"));

        const std::string without = Answers(db);
        {
            const IndexedEntryCopy copy(db);
            EXPECT_EQ(copy.Active(), c.copied);
            EXPECT_EQ(Answers(db), without);
        }
        EXPECT_EQ(Answers(db), without);
    }
}

TEST(IndexedEntryCopy, ReadsThroughItsIndexAndLeavesNothingBehind)
{
    CurrentTempFolder folder;
    {
        Database db;
        db.Open(QStringLiteral("data.db"));
        db.Execute(sql::CreateEntriesTable);
        db.Execute(QStringLiteral("insert into 软件(名称, 路径, 参数, 分类, 排序) values('x', '/bin/x', '', 'A', 1);"));
        {
            const IndexedEntryCopy copy(db);
            ASSERT_TRUE(copy.Active());
            const StatementPtr plan = db.Prepare(QStringLiteral("explain query plan ") + sql::SelectEntriesOfCategory);
            plan->BindText(1, QStringLiteral("A"));
            QString steps;
            while (plan->Next())
                steps += plan->ColumnText(3) + u'\n';
            EXPECT_TRUE(steps.contains(QStringLiteral("tavrin_entries_by_category"))) << steps.toStdString();
            EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << "sorted again:\n" << steps.toStdString();
        }
        // Gone with the object: a new entry lands in the file.
        const StatementPtr temporary = db.Prepare(QStringLiteral("select count(*) from sqlite_temp_master;"));
        ASSERT_TRUE(temporary->Next());
        EXPECT_EQ(temporary->ColumnText(0), QStringLiteral("0"));
        db.Execute(QStringLiteral("insert into 软件(名称, 路径, 参数, 分类, 排序) values('y', '/bin/y', '', 'A', 2);"));
    }
    Database reopened;
    reopened.Open(QStringLiteral("data.db"));
    const StatementPtr count = reopened.Prepare(QStringLiteral("select count(*) from main.软件;"));
    ASSERT_TRUE(count->Next());
    EXPECT_EQ(count->ColumnText(0), QStringLiteral("2"));
    const StatementPtr indexes =
        reopened.Prepare(QStringLiteral("select count(*) from sqlite_master where type = 'index';"));
    ASSERT_TRUE(indexes->Next());
    EXPECT_EQ(indexes->ColumnText(0), QStringLiteral("0")) << "the file gained an index";
}

TEST(IndexedEntryCopy, ALockedOrMissingTableLeavesTheOriginalAnswers)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    {
        const IndexedEntryCopy copy(db);
        EXPECT_FALSE(copy.Active());
        EXPECT_EQ(Answer(db, QStringLiteral("A")), QStringLiteral("SQLite3 error: no such table: 软件"));
    }

    db.Execute(sql::CreateEntriesTable);
    Database other;
    other.Open(QStringLiteral("data.db"));
    other.Execute(QStringLiteral("begin exclusive;"));
    const QString lockedAnswer = Answer(db, QStringLiteral("A"));
    EXPECT_TRUE(lockedAnswer.contains(QStringLiteral("locked"))) << lockedAnswer.toStdString();
    {
        const IndexedEntryCopy copy(db);
        EXPECT_FALSE(copy.Active());
        EXPECT_EQ(Answer(db, QStringLiteral("A")), lockedAnswer);
    }
    other.Execute(QStringLiteral("rollback;"));
}

TEST(IndexedEntryCopy, NoCopyWhileAStatementIsInTheMiddleOfItsResult)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(sql::CreateEntriesTable);
    db.Execute(QStringLiteral("insert into 软件(名称, 路径, 参数, 分类, 排序) values('x', '/x', '', 'A', 1), "
                              "('y', '/y', '', 'A', 2);"));
    const StatementPtr pending = db.Prepare(QStringLiteral("select * from 软件;"));
    ASSERT_TRUE(pending->Next());
    {
        const IndexedEntryCopy copy(db);
        EXPECT_FALSE(copy.Active()) << "a copy that could not be dropped afterwards";
        EXPECT_EQ(Answer(db, QStringLiteral("A")), QStringLiteral("2\n1|x|/x||A|1\n2|y|/y||A|2"));
    }
    const StatementPtr temporary = db.Prepare(QStringLiteral("select count(*) from sqlite_temp_master;"));
    ASSERT_TRUE(temporary->Next());
    EXPECT_EQ(temporary->ColumnText(0), QStringLiteral("0"));
}

// A small store is read as it is (the copy's temporary database costs more
// than the few rows it saves); a copy is made once the questions would read
// RowReadsWorthACopy rows in all.
TEST(IndexedEntryCopy, PaysOffOnlyWhenTheQuestionsWouldReadManyRows)
{
    struct Case {
        std::int64_t questions;
        int rows;
        bool paysOff;
    };
    const std::int64_t worth = IndexedEntryCopy::RowReadsWorthACopy;
    const Case cases[] = {
        {8, 20, false},                   // a few categories of a few entries
        {40, int(worth / 40), true},      // exactly enough
        {40, int(worth / 40) - 1, false}, // one row short
        {2, int(worth / 2), true},        // one category of many entries
        {20000, 1, true},                 // many categories of one entry each
        {0, 100, false},                  // no category: no question
        {10, 0, false},                   // no entry
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.questions << " questions, " << c.rows << " rows");
        CurrentTempFolder folder;
        Database db;
        db.Open(QStringLiteral("data.db"));
        db.Execute(sql::CreateEntriesTable);
        db.Execute(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                                  "insert into 软件(名称, 路径, 参数, 分类, 排序) "
                                  "select 'e' || i, '/bin/true', '', 'A', i from n where %1 > 0;")
                       .arg(c.rows));
        EXPECT_EQ(IndexedEntryCopy::PaysOff(db, c.questions), c.paysOff);
    }

    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    EXPECT_FALSE(IndexedEntryCopy::PaysOff(db, 1000000)) << "no entries table";
}
