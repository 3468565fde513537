// The store watch asks for a look after changes to the store file, its
// write-ahead log and its folder, and again after a look that failed.
#include "StoreFileWatch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tavrin {
namespace {

void Append(const QString &path, const char *bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

TEST(StoreFileWatch, LooksAfterChangesAndAgainAfterAFailedLook)
{
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("data.db"));
    Append(store, "x");
    int looks = 0;
    bool readable = true;
    StoreFileWatch watch(store, [&] {
        ++looks;
        return readable;
    });
    watch.Start();
    ASSERT_TRUE(watch.Reporting()) << "inotify is there on Linux";
    QTest::qWait(3 * StoreFileWatch::SettleMs);
    EXPECT_EQ(looks, 0) << "nothing changed, nothing woke";

    Append(store, "y");
    ASSERT_TRUE(QTest::qWaitFor([&] { return looks == 1; }, 5000)) << "a write to the store";

    // A log that comes later is watched too.
    const QString log = store + QStringLiteral("-wal");
    Append(log, "1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return looks == 2; }, 5000)) << "the log appeared";
    Append(log, "2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return looks == 3; }, 5000)) << "a write to the log";

    // Locked: the look fails and is repeated without a further change.
    readable = false;
    Append(store, "z");
    ASSERT_TRUE(QTest::qWaitFor([&] { return looks == 4; }, 5000));
    readable = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return looks == 5; }, 5000)) << "no look again after a failed one";
    QTest::qWait(2 * StoreFileWatch::RetryMs);
    EXPECT_EQ(looks, 5) << "a good look ends the retries";
}

} // namespace
} // namespace tavrin
