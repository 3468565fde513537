#include "store/Database.h"
#include "store/Statements.h"
#include "StoreLockHolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QStringList>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavrin;

namespace {

const char *Schema = "create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);"
                     "insert into 设置 values('Tavrin', '', '600', '', '', '0', '0', '1');"
                     "create table 分类(id integer primary key, name, 排序);"
                     "create table 软件(id integer primary key, name, target, params, 分类, 排序);";

QString MessageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const StoreError &error) {
        return error.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(Store, MissingFileIsCreatedAndTheMissingTableIsReported)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    EXPECT_TRUE(QFile::exists(folder.Path(QStringLiteral("data.db"))));
    EXPECT_EQ(MessageOf([&] { db.Prepare(sql::SelectSettings); }),
              QStringLiteral("SQLite3 error: no such table: 设置"));
}

TEST(Store, FailuresCarrySqliteMessages)
{
    CurrentTempFolder folder;
    struct Case {
        const char *name;
        std::function<void(const QString &path)> prepareFile;
        std::function<void(Database &)> action;
        QString expected;
    };
    auto writeBytes = [](const QByteArray &bytes) {
        return [bytes](const QString &path) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
    };
    auto schema = [](const QString &path) {
        Database db;
        db.Open(path);
        db.Execute(QString::fromUtf8(Schema));
    };
    const std::vector<Case> cases = {
        {"not a database", writeBytes(QByteArray(4096, 'x')), [](Database &db) { db.Prepare(sql::SelectSettings); },
         QStringLiteral("SQLite3 error: file is not a database")},
        {"syntax error", schema, [](Database &db) { db.Execute(QStringLiteral("selec 1;")); },
         QStringLiteral("SQLite3 error: near \"selec\": syntax error")},
        {"missing column", schema, [](Database &db) { db.Execute(QStringLiteral("update 设置 set nope=1;")); },
         QStringLiteral("SQLite3 error: no such column: nope")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.Path(QString::fromUtf8(c.name) + QStringLiteral(".db"));
        c.prepareFile(path);
        Database db;
        db.Open(path);
        EXPECT_EQ(MessageOf([&] { c.action(db); }), c.expected);
    }
}

TEST(Store, NotConnectedBeforeOpenAndAfterClose)
{
    const QString expected = QStringLiteral("SQLite3 error: database is not connected.");
    Database db;
    EXPECT_EQ(MessageOf([&] { db.Prepare(QStringLiteral("select 1;")); }), expected);
    EXPECT_EQ(MessageOf([&] { db.Execute(QStringLiteral("select 1;")); }), expected);
    CurrentTempFolder folder;
    db.Open(QStringLiteral("data.db"));
    db.Close();
    EXPECT_EQ(MessageOf([&] { db.Execute(QStringLiteral("select 1;")); }), expected);
}

// A data.db the user may read but not write, in a folder the user may
// write and in one the user may only read: the settings still read, and a
// write fails with SQLite's message and changes nothing. Root writes
// whatever the modes say, so as root the case is skipped here and the test
// read_only_store_as_nobody runs it as the user nobody.
TEST(Store, ReadOnlyFileFailsTheWrite)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files; read_only_store_as_nobody runs this case as nobody";
    struct Case {
        const char *name;
        mode_t folderMode;
    };
    for (const Case &c : {Case{"writable folder", 0700}, Case{"read-only folder", 0500}}) {
        SCOPED_TRACE(c.name);
        CurrentTempFolder folder;
        struct OpenFolderAgain {
            ~OpenFolderAgain() { chmod(".", 0700); }
        } openAgain;
        {
            Database db;
            db.Open(QStringLiteral("data.db"));
            db.Execute(QString::fromUtf8(Schema));
        }
        ASSERT_EQ(chmod("data.db", 0444), 0);
        ASSERT_EQ(chmod(".", c.folderMode), 0);
        Database db;
        db.Open(QStringLiteral("data.db"));
        EXPECT_EQ(MessageOf([&] { db.Execute(sql::SetStayOnTop(true)); }),
                  QStringLiteral("SQLite3 error: attempt to write a readonly database"));
        StatementPtr st = db.Prepare(QStringLiteral("select n3 from 设置;"));
        ASSERT_TRUE(st->Next());
        EXPECT_EQ(st->ColumnText(0), QStringLiteral("0"));
    }
}

namespace {

// Every column of every row of the three tables.
QString Dump()
{
    sqlite3 *db = nullptr;
    sqlite3_open("data.db", &db);
    QStringList rows;
    for (const char *sql : {"select * from 设置;", "select * from 分类;", "select * from 软件;"}) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList fields;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                fields << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            rows << fields.join(u'|');
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows.join(u'\n');
}

// The writes of the store layer, a single statement and a transaction,
// with a row each leaves.
struct Write {
    const char *what;
    std::function<void(Database &)> write;
    const char *row;
};
const Write Writes[] = {
    {"one statement",
     [](Database &db) {
         db.ExecuteWrite(sql::SavePosition, {QStringLiteral("7"), QStringLiteral("8")});
     },
     "Tavrin||600|7|8|"},
    {"a transaction",
     [](Database &db) {
         db.InTransaction(
             [&] {
                 db.Execute(QStringLiteral("insert into 分类(name, 排序) values('新', 1);"));
                 db.Execute(QStringLiteral("insert into 软件(name, target, 分类) values('x', '/x', '新');"));
             },
             Database::TransactionStart::Immediate);
     },
     "1|新|1"},
};

} // namespace

TEST(Store, AWriteWaitsForAnotherConnectionsWriteLock)
{
    for (const auto &[what, write, row] : Writes) {
        SCOPED_TRACE(what);
        CurrentTempFolder folder;
        Database db;
        db.Open(QStringLiteral("data.db"));
        db.Execute(QString::fromUtf8(Schema));
        // Another program writes for a second, then commits.
        StoreLockHolder other(QStringLiteral("data.db"), "begin immediate; update 设置 set n3=5;");
        ASSERT_TRUE(other.Holding()) << other.Error();
        other.ReleaseAfter(std::chrono::seconds(1));
        EXPECT_EQ(MessageOf([&] { write(db); }), QStringLiteral("<no error>"));
        other.Release();
        const QString after = Dump();
        EXPECT_TRUE(after.contains(QStringLiteral("|5|0|1"))) << "the other's write stays: " << after.toStdString();
        EXPECT_TRUE(after.contains(QString::fromUtf8(row))) << "this write is stored: " << after.toStdString();
    }
}

TEST(Store, AWriteLockedPastTheWaitFailsWithSQLitesMessageAndChangesNothing)
{
    for (const char *begin : {"begin immediate;", "begin exclusive;"}) {
        for (const Write &write : Writes) {
            SCOPED_TRACE(std::string(begin) + " " + write.what);
            CurrentTempFolder folder;
            Database db;
            db.Open(QStringLiteral("data.db"));
            db.Execute(QString::fromUtf8(Schema));
            db.SetWriteWait(std::chrono::milliseconds(200));
            const QString before = Dump();
            StoreLockHolder other(QStringLiteral("data.db"), begin);
            ASSERT_TRUE(other.Holding()) << other.Error();
            EXPECT_EQ(MessageOf([&] { write.write(db); }), QStringLiteral("SQLite3 error: database is locked"));
            other.Release();
            EXPECT_EQ(Dump(), before);
            EXPECT_EQ(MessageOf([&] { write.write(db); }), QStringLiteral("<no error>"))
                << "the connection writes again";
        }
    }
}

TEST(Store, AReadMeetingALockFailsAtOnce)
{
    // The bar is read again at the next look; a read never waits. The
    // other program lets go after a second, so a read that waited would
    // get through.
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QString::fromUtf8(Schema));
    StoreLockHolder other(QStringLiteral("data.db"), "begin exclusive; update 设置 set n3=5;");
    ASSERT_TRUE(other.Holding()) << other.Error();
    other.ReleaseAfter(std::chrono::seconds(1));
    EXPECT_EQ(MessageOf([&] { db.Prepare(QStringLiteral("select n3 from 设置;"))->Next(); }),
              QStringLiteral("SQLite3 error: database is locked"));
    EXPECT_EQ(MessageOf([&] { db.InTransaction([&] { db.Prepare(QStringLiteral("select n3 from 设置;"))->Next(); }); }),
              QStringLiteral("SQLite3 error: database is locked"));
    other.Release();
    StatementPtr st = db.Prepare(QStringLiteral("select n3 from 设置;"));
    ASSERT_TRUE(st->Next());
    EXPECT_EQ(st->ColumnText(0), QStringLiteral("5"));
}

TEST(Store, ColumnTextReadsEveryValueAsText)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QStringLiteral("create table t(a, b, c, d, e); insert into t values(NULL, 1, '', 2.5, '设置');"));
    StatementPtr st = db.Prepare(QStringLiteral("select * from t;"));
    EXPECT_EQ(st->ColumnText(0), QString()) << "not on a row yet";
    ASSERT_TRUE(st->Next());
    EXPECT_EQ(st->ColumnText(0), QString());
    EXPECT_EQ(st->ColumnText(1), QStringLiteral("1"));
    EXPECT_EQ(st->ColumnText(2), QString());
    EXPECT_EQ(st->ColumnText(3), QStringLiteral("2.5"));
    EXPECT_EQ(st->ColumnText(4), QStringLiteral("设置"));
    EXPECT_EQ(st->ColumnText(5), QString()) << "beyond the last column";
    EXPECT_EQ(st->ColumnText(-1), QString());
    EXPECT_FALSE(st->Next());
    EXPECT_EQ(st->ColumnText(1), QString()) << "after the last row";
}

TEST(Store, MalformedUtf8BothWaysBecomesReplacementCharacter)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QStringLiteral("create table t(a); insert into t values(cast(x'41ff42' as text));"));
    StatementPtr st = db.Prepare(QStringLiteral("select a from t;"));
    ASSERT_TRUE(st->Next());
    EXPECT_EQ(st->ColumnText(0), QStringLiteral("A\uFFFDB"));
    st.reset();

    const QString lone = QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y");
    db.Execute(QStringLiteral("delete from t;"));
    db.Execute(QStringLiteral("insert into t values(?1);"), {lone});
    StatementPtr back = db.Prepare(QStringLiteral("select a from t;"));
    ASSERT_TRUE(back->Next());
    EXPECT_EQ(back->ColumnText(0), QStringLiteral("x\uFFFDy"));
}

TEST(Store, BoundValuesAreDataNotSql)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QString::fromUtf8(Schema));
    const QString hostile = QStringLiteral("Bob's tools'; drop table 分类; --");
    db.Execute(sql::SaveSkin, {hostile});
    StatementPtr st = db.Prepare(QStringLiteral("select 皮肤 from 设置;"));
    ASSERT_TRUE(st->Next());
    EXPECT_EQ(st->ColumnText(0), hostile);
    st.reset();
    EXPECT_NO_THROW(db.Prepare(sql::ScanCategories));

    db.Execute(sql::SavePosition, {QStringLiteral("-670"), QStringLiteral("1746")});
    StatementPtr pos = db.Prepare(QStringLiteral("select n1, n2 from 设置;"));
    ASSERT_TRUE(pos->Next());
    EXPECT_EQ(pos->ColumnText(0), QStringLiteral("-670"));
    EXPECT_EQ(pos->ColumnText(1), QStringLiteral("1746"));
}

TEST(Store, UpdatesChangeEveryRow)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QString::fromUtf8(Schema));
    db.Execute(QStringLiteral("insert into 设置 values('Two', '', '600', '', '', '0', '0', '1');"));
    db.Execute(sql::SetStayOnTop(true));
    StatementPtr st = db.Prepare(QStringLiteral("select count(*) from 设置 where n3=1;"));
    ASSERT_TRUE(st->Next());
    EXPECT_EQ(st->ColumnText(0), QStringLiteral("2"));
}

TEST(Store, CloseFinalizesOpenStatementsAndReleasesTheFile)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QString::fromUtf8(Schema));
    StatementPtr first = db.Prepare(sql::SelectSettings);
    StatementPtr second = db.Prepare(sql::ScanCategories);
    ASSERT_TRUE(first->Next()); // holds a read lock mid-query
    ASSERT_EQ(db.Statements().size(), 2u);
    EXPECT_EQ(db.Statements().front(), first.get());

    db.Close();
    EXPECT_TRUE(db.Statements().empty());
    EXPECT_EQ(first->Handle(), nullptr);
    EXPECT_EQ(second->Handle(), nullptr);
    EXPECT_EQ(first->ColumnText(0), QString());

    // The lock is gone: another connection can write at once.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open("data.db", &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "update 设置 set n3=1;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Destroying the emptied statements afterwards is harmless.
    first.reset();
    second.reset();
}

TEST(Store, NextRaisesOnACorruptFileInsteadOfEndingQuietly)
{
    CurrentTempFolder folder;
    {
        Database db;
        db.Open(QStringLiteral("data.db"));
        db.Execute(QStringLiteral("create table big(a);"));
        db.Execute(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<2000) "
                                  "insert into big select printf('%0400d', i) from n;"));
    }
    {
        QFile f(QStringLiteral("data.db"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        ASSERT_GT(size, 4096 * 20);
        f.seek(size / 2);
        f.write(QByteArray(4096 * 4, '\xA5'));
    }
    Database db;
    db.Open(QStringLiteral("data.db"));
    StatementPtr st = db.Prepare(QStringLiteral("select * from big;"));
    EXPECT_THROW(
        {
            while (st->Next()) {
            }
        },
        StoreError);
}

TEST(Store, AResetStatementRunsAgainWithNewValues)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QString::fromUtf8(Schema));
    db.Execute(QStringLiteral("insert into 软件(name, 分类, 排序) values('x', 'A', 1), ('y', 'B', 1), ('z', 'B', 2);"));
    const StatementPtr entries = db.Prepare(sql::SelectEntriesOfCategory);
    const auto names = [&](const QString &category) {
        entries->Reset();
        entries->BindText(1, category);
        QStringList found;
        while (entries->Next())
            found << entries->ColumnText(1);
        return found.join(u',');
    };
    EXPECT_EQ(names(QStringLiteral("B")), QStringLiteral("y,z"));
    EXPECT_EQ(names(QStringLiteral("A")), QStringLiteral("x"));
    // Reset halfway through a result starts over.
    entries->Reset();
    entries->BindText(1, QStringLiteral("B"));
    ASSERT_TRUE(entries->Next());
    EXPECT_EQ(names(QStringLiteral("B")), QStringLiteral("y,z"));
    // Bindings are cleared: an unbound placeholder is NULL and matches nothing.
    entries->Reset();
    EXPECT_FALSE(entries->Next());
}
