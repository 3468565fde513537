#include "launch/LaunchFeedback.h"
#include "launch/PendingLaunches.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using Ids = std::vector<QString>;

TEST(PendingLaunchesTest, BusyForFiveSecondsAtMostAndEndedByTheTimeout)
{
    PendingLaunches pending(15000);
    EXPECT_FALSE(pending.Busy(0));
    EXPECT_FALSE(pending.NextChange(0));

    pending.Add("a", {}, 1000);
    EXPECT_TRUE(pending.Busy(1000));
    EXPECT_TRUE(pending.Busy(5999));
    EXPECT_EQ(pending.NextChange(1000), 6000);
    EXPECT_FALSE(pending.Busy(6000)) << "still pending, but the pointer is back";
    EXPECT_FALSE(pending.Empty());
    EXPECT_EQ(pending.NextChange(6000), 16000);
    EXPECT_EQ(pending.TakeExpired(15999), Ids{});
    EXPECT_EQ(pending.TakeExpired(16000), Ids{"a"});
    EXPECT_TRUE(pending.Empty());
    EXPECT_FALSE(pending.NextChange(16000));
}

TEST(PendingLaunchesTest, EachLaunchHasItsOwnTimesAndEndsOnce)
{
    PendingLaunches pending(10000);
    pending.Add("a", {}, 0);
    pending.Add("b", {}, 4000);
    EXPECT_TRUE(pending.Busy(8999)) << "b is young";
    EXPECT_FALSE(pending.Busy(9000));
    EXPECT_EQ(pending.NextChange(1000), 5000);
    EXPECT_EQ(pending.NextChange(5000), 9000);
    EXPECT_EQ(pending.NextChange(9000), 10000);
    EXPECT_EQ(pending.NextChange(20000), 20000) << "a launch past its time ends at once";

    EXPECT_TRUE(pending.Remove("a"));
    EXPECT_FALSE(pending.Remove("a"));
    EXPECT_EQ(pending.Ids(), Ids{"b"});
    EXPECT_EQ(pending.TakeExpired(13999), Ids{});
    EXPECT_EQ(pending.TakeExpired(14000), Ids{"b"});

    // The same id again starts its times again.
    pending.Add("c", {}, 0);
    pending.Add("c", {}, 8000);
    EXPECT_EQ(pending.Ids(), Ids{"c"});
    EXPECT_TRUE(pending.Busy(12000));
}

TEST(PendingLaunchesTest, AWindowEndsTheLaunchOfItsIdOrItsClass)
{
    PendingLaunches pending;
    pending.Add("id-1", {}, 0);
    pending.Add("id-2", "Gimp-2.10", 0);
    pending.Add("id-3", "gimp-2.10", 0);
    const struct {
        const char *startupId;
        const char *resName;
        const char *resClass;
        Ids ended;
    } cases[] = {
        {"id-1", "", "", {"id-1"}},
        {"id-1", "gimp-2.10", "Gimp-2.10", {"id-1", "id-2", "id-3"}},
        {"", "GIMP-2.10", "", {"id-2", "id-3"}},
        {"", "gimp", "Gimp-2.10", {"id-2", "id-3"}},
        {"id-9", "xterm", "XTerm", {}},
        {"", "", "", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pending.MatchWindow(c.startupId, c.resName, c.resClass), c.ended) << c.startupId << c.resName;
}

TEST(PendingLaunchesTest, TheTimeoutComesFromItsVariableOnlyWhenThatIsAPositiveNumber)
{
    EXPECT_EQ(StartupTimeoutFrom(QByteArray()), PendingLaunches::DefaultTimeoutMs);
    EXPECT_EQ(StartupTimeoutFrom("600000"), 600000);
    EXPECT_EQ(StartupTimeoutFrom(" 250 "), 250);
    EXPECT_EQ(StartupTimeoutFrom("0"), PendingLaunches::DefaultTimeoutMs);
    EXPECT_EQ(StartupTimeoutFrom("-5"), PendingLaunches::DefaultTimeoutMs);
    EXPECT_EQ(StartupTimeoutFrom("15s"), PendingLaunches::DefaultTimeoutMs);
}

TEST(StartupEnvironmentTest, TheIdIsSetOrAnOldOneTakenAway)
{
    QProcessEnvironment base;
    base.insert("PATH", "/bin");
    base.insert("DESKTOP_STARTUP_ID", "the-launchers-own");
    base.insert("XDG_ACTIVATION_TOKEN", "the-launchers-own-token");
    const QProcessEnvironment given = StartupEnvironment(base, "tavrin-1-h-x-1_TIME2");
    EXPECT_EQ(given.value("DESKTOP_STARTUP_ID"), QStringLiteral("tavrin-1-h-x-1_TIME2"));
    EXPECT_EQ(given.value("PATH"), QStringLiteral("/bin"));
    const QProcessEnvironment none = StartupEnvironment(base, QString());
    EXPECT_FALSE(none.contains("DESKTOP_STARTUP_ID"));
    EXPECT_EQ(none.value("PATH"), QStringLiteral("/bin"));
    EXPECT_FALSE(given.contains("XDG_ACTIVATION_TOKEN"));
    EXPECT_FALSE(none.contains("XDG_ACTIVATION_TOKEN"));
}

} // namespace
} // namespace tavrin
