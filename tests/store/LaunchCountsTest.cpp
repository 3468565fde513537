// The launch counts: kept in a table of their own that the first count
// makes, decaying with time, and never in the way of a start: a store
// that refuses the write leaves the count out without an error.

#include "store/Database.h"
#include "store/LaunchCounts.h"
#include "StoreLockHolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace tavrin;

namespace {

const char *Schema = "create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);"
                     "create table 分类(id integer primary key, name, 排序);"
                     "create table 软件(id integer primary key, name, target, params, 分类, 排序);"
                     "insert into 软件 values(1, '微信', '/usr/bin/wechat', '', '聊天', 1);";

const QDateTime Start = QDateTime::fromSecsSinceEpoch(1800000000);
constexpr qint64 Day = 86400;

QStringList Tables(Database &store)
{
    QStringList names;
    const StatementPtr rows =
        store.Prepare(QStringLiteral("select name from sqlite_master where type='table' order by name"));
    while (rows->Next())
        names << rows->ColumnText(0);
    return names;
}

} // namespace

TEST(LaunchCounts, AStoreWithoutTheTableGainsItOnTheFirstCountAndKeepsTheRest)
{
    CurrentTempFolder folder;
    Database store;
    store.Open(QStringLiteral("data.db"));
    store.Execute(QString::fromUtf8(Schema));
    EXPECT_TRUE(launch_counts::Scores(store, Start).isEmpty());
    EXPECT_FALSE(Tables(store).contains(QStringLiteral("launch_counts"))); // reading makes nothing

    ASSERT_TRUE(launch_counts::CountStart(store, QStringLiteral("/usr/bin/wechat|"), Start));
    ASSERT_TRUE(launch_counts::CountStart(store, QStringLiteral("/usr/bin/wechat|"), Start));
    ASSERT_TRUE(launch_counts::CountStart(store, QStringLiteral("/usr/bin/xterm|-e top"), Start));
    const QHash<QString, double> scores = launch_counts::Scores(store, Start);
    EXPECT_DOUBLE_EQ(scores.value(QStringLiteral("/usr/bin/wechat|")), 2.0);
    EXPECT_DOUBLE_EQ(scores.value(QStringLiteral("/usr/bin/xterm|-e top")), 1.0);
    EXPECT_EQ(Tables(store), (QStringList{QStringLiteral("launch_counts"), QStringLiteral("分类"),
                                          QStringLiteral("设置"), QStringLiteral("软件")}));
    const StatementPtr entry = store.Prepare(QStringLiteral("select name, target from 软件"));
    ASSERT_TRUE(entry->Next());
    EXPECT_EQ(entry->ColumnText(0), QStringLiteral("微信"));
    const StatementPtr launches =
        store.Prepare(QStringLiteral("select launches from launch_counts where hint = '/usr/bin/wechat|'"));
    ASSERT_TRUE(launches->Next());
    EXPECT_EQ(launches->ColumnInteger(0), 2);
}

// Often lately outranks as often long ago: two weeks halve a score.
TEST(LaunchCounts, ScoresHalveEveryHalfLife)
{
    CurrentTempFolder folder;
    Database store;
    store.Open(QStringLiteral("data.db"));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(launch_counts::CountStart(store, QStringLiteral("old|"), Start));
    const QDateTime later = Start.addSecs(qint64(2 * launch_counts::HalfLifeDays) * Day);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(launch_counts::CountStart(store, QStringLiteral("new|"), later));
    const QHash<QString, double> scores = launch_counts::Scores(store, later);
    EXPECT_NEAR(scores.value(QStringLiteral("old|")), 1.0, 1e-9);
    EXPECT_NEAR(scores.value(QStringLiteral("new|")), 2.0, 1e-9);
    // A start adds one to what is left of the score.
    ASSERT_TRUE(launch_counts::CountStart(store, QStringLiteral("old|"), later));
    EXPECT_NEAR(launch_counts::Scores(store, later).value(QStringLiteral("old|")), 2.0, 1e-9);
}

TEST(LaunchCounts, AStoreThatRefusesTheWriteLeavesTheCountOutQuietly)
{
    CurrentTempFolder folder;
    {
        Database store;
        store.Open(QStringLiteral("data.db"));
        store.Execute(QString::fromUtf8(Schema));
        ASSERT_TRUE(launch_counts::CountStart(store, QStringLiteral("a|"), Start));
    }
    Database store;
    store.Open(QStringLiteral("data.db"));
    {
        // Another program holds the write lock: no wait, no count, the
        // scores still read.
        StoreLockHolder other(QStringLiteral("data.db"), "begin immediate; update 软件 set 排序=2;");
        ASSERT_TRUE(other.Holding()) << other.Error();
        const auto before = std::chrono::steady_clock::now();
        EXPECT_FALSE(launch_counts::CountStart(store, QStringLiteral("a|"), Start));
        EXPECT_LT(std::chrono::steady_clock::now() - before, store.WriteWait()); // did not wait it out
        EXPECT_EQ(store.WriteWait(), Database::DefaultWriteWait);                // and left the wait as it was
        EXPECT_DOUBLE_EQ(launch_counts::Scores(store, Start).value(QStringLiteral("a|")), 1.0);
    }
    // A store that may not be written (as a read-only file is).
    store.Execute(QStringLiteral("pragma query_only = 1"));
    EXPECT_FALSE(launch_counts::CountStart(store, QStringLiteral("a|"), Start));
    EXPECT_FALSE(launch_counts::CountStart(store, QStringLiteral("b|"), Start));
    store.Execute(QStringLiteral("pragma query_only = 0"));
    EXPECT_DOUBLE_EQ(launch_counts::Scores(store, Start).value(QStringLiteral("a|")), 1.0);
    EXPECT_FALSE(launch_counts::Scores(store, Start).contains(QStringLiteral("b|")));
}

TEST(LaunchCounts, ATableOfAnotherShapeOrWithBadValuesGivesNoScoresAndNoError)
{
    CurrentTempFolder folder;
    Database store;
    store.Open(QStringLiteral("data.db"));
    store.Execute(QStringLiteral("create table launch_counts(hint, launches, score, last_started);"
                                 "insert into launch_counts values('a|', 'x', 'lots', 'yesterday');"
                                 "insert into launch_counts values('b|', 1, -3, 0);"
                                 "insert into launch_counts values('c|', 1, 2.0, 1800000000);"));
    const QHash<QString, double> scores = launch_counts::Scores(store, Start);
    EXPECT_FALSE(scores.contains(QStringLiteral("a|")));
    EXPECT_FALSE(scores.contains(QStringLiteral("b|")));
    EXPECT_DOUBLE_EQ(scores.value(QStringLiteral("c|")), 2.0);
    EXPECT_TRUE(launch_counts::CountStart(store, QStringLiteral("a|"), Start));

    Database other;
    other.Open(QStringLiteral("other.db"));
    other.Execute(QStringLiteral("create table launch_counts(something_else)"));
    EXPECT_TRUE(launch_counts::Scores(other, Start).isEmpty());
    EXPECT_FALSE(launch_counts::CountStart(other, QStringLiteral("a|"), Start));

    Database closed;
    EXPECT_FALSE(launch_counts::CountStart(closed, QStringLiteral("a|"), Start));
    EXPECT_TRUE(launch_counts::Scores(closed, Start).isEmpty());
}
