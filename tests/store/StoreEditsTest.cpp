// Editing the bar in its store: the rows the window names are the rows
// changed, orders are renumbered the way the bar is to show them, a
// removal comes back exactly, and a failure leaves the store as it was.

#include "store/Database.h"
#include "store/EntryWriter.h"
#include "store/StoreEdits.h"
#include "store/Statements.h"
#include "store/TableColumns.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

using namespace tavrin;

namespace {

// The launcher's own schema; 排序 ties in 系统 (rowid order decides) and
// gaps in 文档.
const char *const LauncherStore =
    "create table 设置(标题, 皮肤, 高度, n1, n2, n3, n4, 菜单);"
    "create table 分类(编号 integer primary key, 名称, 排序);"
    "insert into 分类(名称, 排序) values('常用', 1), ('文档', 2), ('系统', 3);"
    "create table 软件(编号 integer primary key, 名称, 路径, 参数, 分类, 排序);"
    "insert into 软件(名称, 路径, 参数, 分类, 排序) values"
    "('a', '/a', '', '常用', 1), ('b', '/b', '-v', '常用', 2), ('c', '/c', '', '常用', 3),"
    "('d', '/d', '', '文档', 5), ('e', '/e', '', '文档', 9),"
    "('g', '/g', '', '系统', 1), ('f', '/f', '', '系统', 1);";

// Unusual column names, a column called rowid, no INTEGER PRIMARY KEY,
// extra columns with defaults, a generated column, and every storage class.
const char *const OddStore =
    "create table 分类(键 text, \"it's \"\"the\"\" name\", 排序, 颜色 default 'red');"
    "insert into 分类 values('k1', 'T', 1, 'blue'), ('k2', 'U', 2, null);"
    "create table 软件(序 integer, \"标 题\", \"命\"\"令\", 'param''s', rowid text, 来源 default 'manual', 分类,"
    " 排序, 图 blob, 权重 real, 数 integer, 长 as (length(\"标 题\") + 数));"
    "insert into 软件(序, \"标 题\", \"命\"\"令\", 'param''s', rowid, 来源, 分类, 排序, 图, 权重, 数) values"
    "(10, 'x', '/x', '', 'r1', 'hand', 'T', 1, x'00ff10', 2.5, 7),"
    "(20, 'y', '/y', null, null, '', 'T', 2, x'', -0.0, null),"
    "(30, 'z', '/z', '-q', 'r3', 'manual', 'U', 1, null, 1e300, 9223372036854775807);";

struct OpenStore {
    explicit OpenStore(const char *schema)
    {
        db.Open(QStringLiteral("data.db"));
        db.Execute(QString::fromUtf8(schema));
    }
    CurrentTempFolder folder;
    Database db;
};

// The whole bar as the launcher reads it: each category's caption, then its
// entries' names with their 排序.
QString Bar(Database &db)
{
    const StatementPtr categories = db.Prepare(sql::SelectCategoriesOrdered);
    const StatementPtr entries = db.Prepare(sql::SelectEntriesOfCategory);
    const int order = int(ColumnsOf(db, QStringLiteral("软件")).indexOf(QStringLiteral("排序")));
    QStringList bar;
    while (categories->Next()) {
        QStringList names{categories->ColumnText(1) + u':'};
        entries->Reset();
        entries->BindText(1, categories->ColumnText(1));
        while (entries->Next())
            names << entries->ColumnText(1) + entries->ColumnText(order);
        bar << names.join(u' ');
    }
    return bar.join(QStringLiteral(" | "));
}

// Every row of a table with its rowid, each value quoted with its storage
// class.
QString Dump(Database &db, const QString &table)
{
    QStringList columns;
    for (const QString &column : ColumnsOf(db, table))
        columns << QStringLiteral("quote(%1) || ':' || typeof(%1)").arg(QuotedName(column));
    const StatementPtr rows =
        db.Prepare(QStringLiteral("select _rowid_, %1 from %2 order by _rowid_;").arg(columns.join(u','), table));
    QStringList dump;
    while (rows->Next()) {
        QStringList values;
        for (int i = 0; i < rows->ColumnCount(); ++i)
            values << rows->ColumnText(i);
        dump << values.join(u' ');
    }
    return dump.join(u'\n');
}

QString DumpBoth(Database &db)
{
    return Dump(db, QStringLiteral("分类")) + QStringLiteral("\n--\n") + Dump(db, QStringLiteral("软件"));
}

// Runs the edit, expects a StoreError whose message contains `expected`,
// and returns the message.
QString Refused(const std::function<void()> &edit, const QString &expected)
{
    try {
        edit();
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.Message().contains(expected)) << error.Message().toStdString();
        return error.Message();
    }
    ADD_FAILURE() << "not refused; expected " << expected.toStdString();
    return {};
}

const QString 常用 = QStringLiteral("常用");
const QString 文档 = QStringLiteral("文档");
const QString 系统 = QStringLiteral("系统");

} // namespace

TEST(StoreEdits, NamesAreStoredAsTheyAreInTheColumnsAtPosition1)
{
    const QString names[] = {
        QStringLiteral("it's \"quoted\""),
        QStringLiteral("two\nlines|and a bar"),
        QStringLiteral("שלום עולם"),
        QStringLiteral("e\u0301\u0308 combined"),
        QStringLiteral("'); drop table 软件; --"),
    };
    for (const char *schema : {LauncherStore, OddStore}) {
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            OpenStore store(schema);
            const QString category = schema == LauncherStore ? 常用 : QStringLiteral("T");
            RenameEntry(store.db, category, 1, name);
            RenameCategory(store.db, 0, name + u'!');
            AddCategory(store.db, name);
            const StatementPtr entries = store.db.Prepare(sql::SelectEntriesOfCategory);
            entries->BindText(1, name + u'!');
            ASSERT_TRUE(entries->Next() && entries->Next()) << "the entries did not follow their category";
            EXPECT_EQ(entries->ColumnText(1), name);
            const StatementPtr categories = store.db.Prepare(sql::SelectCategoriesOrdered);
            QStringList captions;
            while (categories->Next())
                captions << categories->ColumnText(1);
            EXPECT_EQ(captions.first(), name + u'!');
            EXPECT_EQ(captions.last(), name) << "the new category is not at the end";
        }
    }
}

TEST(StoreEdits, RenamingAndAddingKeepEveryOtherColumnAndOrder)
{
    OpenStore store(OddStore);
    RenameCategory(store.db, 1, QStringLiteral("V"));
    AddCategory(store.db, QStringLiteral("W"));
    EXPECT_EQ(Dump(store.db, QStringLiteral("分类")).toStdString(), "1 'k1':text 'T':text 1:integer 'blue':text\n"
                                                                    "2 'k2':text 'V':text 2:integer NULL:null\n"
                                                                    "3 NULL:null 'W':text 3:integer 'red':text");
    EXPECT_EQ(Bar(store.db).toStdString(), "T: x1 y2 | V: z1 | W:");

    // The next order is one past the largest integer, whatever else 排序 holds.
    store.db.Execute(QStringLiteral("update 分类 set 排序='later' where 排序=1; update 分类 set 排序=7 where 排序=2;"));
    AddCategory(store.db, QStringLiteral("X"));
    EXPECT_TRUE(
        Dump(store.db, QStringLiteral("分类")).endsWith(QStringLiteral("4 NULL:null 'X':text 8:integer 'red':text")));
}

TEST(StoreEdits, ATakenCategoryNameIsRefusedAndNothingChanges)
{
    OpenStore store(LauncherStore);
    const QString before = DumpBoth(store.db);
    const QString message =
        Refused([&] { RenameCategory(store.db, 0, 文档); }, QStringLiteral("已有名为“文档”的分类。"));
    EXPECT_FALSE(message.contains(QStringLiteral("SQLite"))) << message.toStdString();
    Refused([&] { AddCategory(store.db, 系统); }, QStringLiteral("已有名为“系统”的分类。"));
    EXPECT_EQ(DumpBoth(store.db), before);

    // Its own name is no conflict.
    RenameCategory(store.db, 1, 文档);
    EXPECT_EQ(DumpBoth(store.db), before);
}

TEST(StoreEdits, MovingAnEntryRenumbersBothCategoriesInTheBarsOrder)
{
    struct Case {
        const char *from;
        int fromIndex;
        const char *to;
        int toIndex;
        const char *bar;
    };
    const Case cases[] = {
        {"常用", 0, "常用", 2, "常用: b1 c2 a3 | 文档: d5 e9 | 系统: g1 f1"},
        {"常用", 2, "常用", 0, "常用: c1 a2 b3 | 文档: d5 e9 | 系统: g1 f1"},
        {"常用", 1, "常用", 1, "常用: a1 b2 c3 | 文档: d5 e9 | 系统: g1 f1"},
        {"常用", 2, "常用", 99, "常用: a1 b2 c3 | 文档: d5 e9 | 系统: g1 f1"},
        {"常用", 1, "文档", 1, "常用: a1 c2 | 文档: d1 b2 e3 | 系统: g1 f1"},
        {"常用", 0, "文档", 0, "常用: b1 c2 | 文档: a1 d2 e3 | 系统: g1 f1"},
        {"常用", 0, "文档", -3, "常用: b1 c2 | 文档: a1 d2 e3 | 系统: g1 f1"},
        {"文档", 1, "常用", 99, "常用: a1 b2 c3 e4 | 文档: d1 | 系统: g1 f1"},
        // Same 排序: the one with the smaller rowid (g) comes first.
        {"系统", 0, "系统", 1, "常用: a1 b2 c3 | 文档: d5 e9 | 系统: f1 g2"},
        {"系统", 1, "常用", 0, "常用: f1 a2 b3 c4 | 文档: d5 e9 | 系统: g1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + ' ' + std::to_string(c.fromIndex) + " -> " + c.to + ' '
                     + std::to_string(c.toIndex));
        OpenStore store(LauncherStore);
        MoveEntry(store.db, QString::fromUtf8(c.from), c.fromIndex, QString::fromUtf8(c.to), c.toIndex);
        EXPECT_EQ(Bar(store.db).toStdString(), c.bar);
    }
}

TEST(StoreEdits, MovingACategory)
{
    struct Case {
        int from;
        int to;
        const char *order; // the categories' captions with their 排序
    };
    const Case cases[] = {
        {0, 2, "文档1 系统2 常用3 其他4"}, {3, 0, "其他1 常用2 文档3 系统4"},  {1, 1, "常用1 文档2 系统3 其他4"},
        {0, 9, "文档1 系统2 其他3 常用4"}, {2, -1, "系统1 常用2 文档3 其他4"}, {3, 2, "常用1 文档2 其他3 系统4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        OpenStore store(LauncherStore);
        // A fourth category with the same 排序 as 系统, after it by rowid.
        store.db.Execute(QStringLiteral("insert into 分类(名称, 排序) values('其他', 3);"));
        MoveCategory(store.db, c.from, c.to);
        const StatementPtr rows = store.db.Prepare(sql::SelectCategoriesOrdered);
        QStringList order;
        while (rows->Next())
            order << rows->ColumnText(1) + rows->ColumnText(2);
        EXPECT_EQ(order.join(u' ').toStdString(), c.order);
    }
}

TEST(StoreEdits, PropertiesWriteTheThreeFieldsAndMoveToTheEndOfANewCategory)
{
    OpenStore store(OddStore);
    SetEntryFields(store.db, QStringLiteral("T"), 0,
                   {QStringLiteral("X"), QStringLiteral("/new x"), QStringLiteral("-a \"b\""), QStringLiteral("T")});
    EXPECT_EQ(Bar(store.db).toStdString(), "T: X1 y2 | U: z1");
    SetEntryFields(store.db, QStringLiteral("T"), 0,
                   {QStringLiteral("X2"), QStringLiteral("/x2"), QString(), QStringLiteral("U")});
    EXPECT_EQ(Bar(store.db).toStdString(), "T: y1 | U: z1 X22");
    const EntryFields read = ReadEntryFields(store.db, QStringLiteral("U"), 1);
    EXPECT_EQ(read.name, QStringLiteral("X2"));
    EXPECT_EQ(read.target, QStringLiteral("/x2"));
    EXPECT_EQ(read.parameters, QString());
    EXPECT_EQ(read.category, QStringLiteral("U"));
    const QStringList rows = Dump(store.db, QStringLiteral("软件")).split(u'\n');
    EXPECT_EQ(
        rows.first().toStdString(),
        "1 10:integer 'X2':text '/x2':text '':text 'r1':text 'hand':text 'U':text 2:integer X'00FF10':blob 2.5:real "
        "7:integer 9:integer")
        << "a column other than the three fields, 分类 and 排序 changed";
}

TEST(StoreEdits, ARemovedEntryComesBackWithEveryColumnAndStorageClass)
{
    OpenStore store(OddStore);
    const QString before = DumpBoth(store.db);
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        const RemovedRows removed = RemoveEntry(store.db, QStringLiteral("T"), index);
        ASSERT_EQ(removed.rows.size(), 1u);
        EXPECT_NE(DumpBoth(store.db), before);
        RestoreRows(store.db, removed);
        EXPECT_EQ(DumpBoth(store.db).toStdString(), before.toStdString());
    }
    EXPECT_EQ(Bar(store.db).toStdString(), "T: x1 y2 | U: z1");
}

TEST(StoreEdits, ARemovedEntryWhoseRowidWasTakenComesBackUnderANewOne)
{
    OpenStore store(LauncherStore);
    const RemovedRows removed = RemoveEntry(store.db, 常用, 1);
    InsertEntries(store.db, 常用, 1, {{QStringLiteral("new"), QStringLiteral("/n"), QString()}});
    store.db.Execute(QStringLiteral("update 软件 set 编号=2 where 名称='new';"));
    RestoreRows(store.db, removed);
    EXPECT_EQ(Bar(store.db).toStdString(), "常用: a1 new2 b2 c3 | 文档: d5 e9 | 系统: g1 f1");
    EXPECT_TRUE(Dump(store.db, QStringLiteral("软件"))
                    .endsWith(QStringLiteral("8 8:integer 'b':text '/b':text '-v':text '常用':text 2:integer")));
}

TEST(StoreEdits, ARemovedCategoryComesBackWithItsEntries)
{
    for (const char *schema : {LauncherStore, OddStore}) {
        OpenStore store(schema);
        const QString before = DumpBoth(store.db);
        const QString barBefore = Bar(store.db);
        const RemovedRows removed = RemoveCategory(store.db, 0);
        EXPECT_EQ(removed.rows.size(), schema == LauncherStore ? 4u : 3u);
        EXPECT_EQ(Bar(store.db).toStdString(), schema == LauncherStore ? "文档: d5 e9 | 系统: g1 f1" : "U: z1");
        EXPECT_EQ(Dump(store.db, QStringLiteral("软件")).count(u'\n'), schema == LauncherStore ? 3 : 0)
            << "the entries were not removed";
        RestoreRows(store.db, removed);
        EXPECT_EQ(DumpBoth(store.db).toStdString(), before.toStdString());
        EXPECT_EQ(Bar(store.db), barBefore);
    }
}

TEST(StoreEdits, RestoringACategoryWhoseNameIsTakenNowIsRefused)
{
    OpenStore store(LauncherStore);
    const RemovedRows removed = RemoveCategory(store.db, 1);
    AddCategory(store.db, 文档);
    const QString before = DumpBoth(store.db);
    Refused([&] { RestoreRows(store.db, removed); }, QStringLiteral("已有名为“文档”的分类。"));
    EXPECT_EQ(DumpBoth(store.db), before);
}

TEST(StoreEdits, RemovingOneOfTwoCategoriesOfTheSameNameLeavesTheEntries)
{
    OpenStore store(LauncherStore);
    store.db.Execute(QStringLiteral("insert into 分类(名称, 排序) values('常用', 4);"));
    const RemovedRows removed = RemoveCategory(store.db, 0);
    EXPECT_EQ(removed.rows.size(), 1u);
    EXPECT_EQ(Bar(store.db).toStdString(), "文档: d5 e9 | 系统: g1 f1 | 常用: a1 b2 c3");
}

TEST(StoreEdits, IndicesOutOfRangeAndMissingCategoriesAreRefused)
{
    OpenStore store(LauncherStore);
    const QString before = DumpBoth(store.db);
    const QString noEntry = QStringLiteral("no such entry");
    const QString noCategory = QStringLiteral("no such category");
    Refused([&] { RenameEntry(store.db, 常用, 3, QStringLiteral("x")); }, noEntry);
    Refused([&] { RenameEntry(store.db, 常用, -1, QStringLiteral("x")); }, noEntry);
    Refused([&] { RemoveEntry(store.db, QStringLiteral("没有"), 0); }, noEntry);
    Refused([&] { MoveEntry(store.db, 常用, 0, QStringLiteral("没有"), 0); }, noCategory);
    Refused([&] { SetEntryFields(store.db, 常用, 0, {{}, {}, {}, QStringLiteral("没有")}); }, noCategory);
    Refused([&] { RenameCategory(store.db, 3, QStringLiteral("x")); }, noCategory);
    Refused([&] { MoveCategory(store.db, -1, 0); }, noCategory);
    Refused([&] { RemoveCategory(store.db, 3); }, noCategory);
    EXPECT_EQ(DumpBoth(store.db), before);
}

TEST(StoreEdits, ALockedStoreFailsWithSQLitesMessageAndNothingChanges)
{
    OpenStore store(LauncherStore);
    const RemovedRows removed = RemoveEntry(store.db, 常用, 0);
    const QString before = DumpBoth(store.db);
    Database other;
    other.Open(QStringLiteral("data.db"));
    other.Execute(QStringLiteral("begin immediate;"));
    // Each edit waits this long for the lock before it fails.
    store.db.SetWriteWait(std::chrono::milliseconds(100));
    const std::function<void()> edits[] = {
        [&] { RenameEntry(store.db, 常用, 0, QStringLiteral("x")); },
        [&] { RenameCategory(store.db, 0, QStringLiteral("x")); },
        [&] { AddCategory(store.db, QStringLiteral("x")); },
        [&] { MoveEntry(store.db, 常用, 0, 文档, 0); },
        [&] { MoveCategory(store.db, 0, 2); },
        [&] {
            SetEntryFields(store.db, 常用, 0, {{}, {}, {}, 文档});
        },
        [&] { RemoveEntry(store.db, 常用, 0); },
        [&] { RemoveCategory(store.db, 0); },
        [&] { RestoreRows(store.db, removed); },
    };
    for (const auto &edit : edits)
        Refused(edit, QStringLiteral("SQLite3 error: database is locked"));
    other.Execute(QStringLiteral("rollback;"));
    EXPECT_EQ(DumpBoth(store.db), before);
}

TEST(StoreEdits, AFailureHalfWayLeavesNothingBehind)
{
    OpenStore store(LauncherStore);
    // The second of the entries that follow a renamed category is refused.
    store.db.Execute(QStringLiteral("create trigger refuse before update of 分类 on 软件 when old.名称 = 'b' "
                                    "begin select raise(abort, 'refused'); end;"));
    const QString before = DumpBoth(store.db);
    Refused([&] { RenameCategory(store.db, 0, QStringLiteral("新")); }, QStringLiteral("SQLite3 error: refused"));
    Refused([&] { MoveEntry(store.db, 常用, 1, 文档, 0); }, QStringLiteral("refused"));
    EXPECT_EQ(DumpBoth(store.db), before);
}

TEST(StoreEdits, ATableWithoutRowidIsNotEdited)
{
    OpenStore store("create table 分类(名称 primary key, 排序) without rowid;"
                    "insert into 分类 values('T', 1);"
                    "create table 软件(名称, 路径, 参数, 分类, 排序);");
    Refused([&] { MoveCategory(store.db, 0, 1); }, QStringLiteral("no rowid"));
}
