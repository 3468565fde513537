// New entries put into a category at a place: stored where the bar reads
// them, the category's order renumbered, all or nothing.

#include "store/Database.h"
#include "store/EntryWriter.h"
#include "store/Statements.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace tavrin;

namespace {

// Unusual names for the three columns the bar reads, an extra column with
// a default, order values that tie and one that is text.
const char *const Store =
    "create table 软件(key integer primary key, 标题, 命令, \"参 数\", 来源 default 'manual', 分类, 排序);"
    "insert into 软件(标题, 命令, \"参 数\", 分类, 排序) values"
    "('b', '/b', '', 'T', 2), ('a', '/a', '-x', 'T', 1), ('c', '/c', '', 'T', 2),"
    "('other', '/o', '', 'U', 1);";

// The names of a category in the order the bar reads them, with the
// parameters and the extra column of the new ones.
QString BarOrder(Database &db, const QString &category)
{
    const StatementPtr rows = db.Prepare(sql::SelectEntriesOfCategory);
    rows->BindText(1, category);
    QStringList names;
    while (rows->Next())
        names << rows->ColumnText(1) + u'(' + rows->ColumnText(3) + u',' + rows->ColumnText(4) + u','
                     + rows->ColumnText(6) + u')';
    return names.join(u' ');
}

} // namespace

TEST(EntryWriter, NewEntriesGoWhereTheyWereDroppedInTheBarsOrder)
{
    struct Case {
        int position;
        const char *expected;
    };
    const Case cases[] = {
        {0, "n1(,manual,1) n2(-q,manual,2) a(-x,manual,3) b(,manual,4) c(,manual,5)"},
        {1, "a(-x,manual,1) n1(,manual,2) n2(-q,manual,3) b(,manual,4) c(,manual,5)"},
        {3, "a(-x,manual,1) b(,manual,2) c(,manual,3) n1(,manual,4) n2(-q,manual,5)"},
        {99, "a(-x,manual,1) b(,manual,2) c(,manual,3) n1(,manual,4) n2(-q,manual,5)"},
        {-4, "n1(,manual,1) n2(-q,manual,2) a(-x,manual,3) b(,manual,4) c(,manual,5)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        CurrentTempFolder folder;
        Database db;
        db.Open(QStringLiteral("data.db"));
        db.Execute(QString::fromUtf8(Store));
        InsertEntries(db, QStringLiteral("T"), c.position,
                      {{QStringLiteral("n1"), QStringLiteral("/n1"), QString()},
                       {QStringLiteral("n2"), QStringLiteral("https://example.org"), QStringLiteral("-q")}});
        EXPECT_EQ(BarOrder(db, QStringLiteral("T")).toStdString(), c.expected);
        EXPECT_EQ(BarOrder(db, QStringLiteral("U")).toStdString(), "other(,manual,1)") << "another category changed";
    }
}

TEST(EntryWriter, AnEmptyOrNewCategoryAndAFailureThatChangesNothing)
{
    CurrentTempFolder folder;
    Database db;
    db.Open(QStringLiteral("data.db"));
    db.Execute(QString::fromUtf8(Store));
    InsertEntries(db, QStringLiteral("新"), 0, {{QStringLiteral("x"), QStringLiteral("/x"), QString()}});
    EXPECT_EQ(BarOrder(db, QStringLiteral("新")).toStdString(), "x(,manual,1)");

    const QString before = BarOrder(db, QStringLiteral("T"));
    db.Execute(QStringLiteral("create trigger refuse before insert on 软件 when new.标题 = 'bad' "
                              "begin select raise(abort, 'refused'); end;"));
    try {
        InsertEntries(db, QStringLiteral("T"), 0,
                      {{QStringLiteral("fine"), QStringLiteral("/f"), QString()},
                       {QStringLiteral("bad"), QStringLiteral("/b"), QString()}});
        ADD_FAILURE() << "the refused insert went through";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("refused"))) << error.Message().toStdString();
    }
    EXPECT_EQ(BarOrder(db, QStringLiteral("T")), before) << "the first entry or the renumbering was kept";
}
