#include "EntryLauncher.h"
#include "LauncherWindow.h"
#include "WindowFrame.h"
#include "launcherbar/LauncherBar.h"
#include "tests/store/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace tavrin;

namespace {

// Stands in for the desktop: records what it is told and hands out its id.
struct FakeFeedback : LaunchFeedback {
    QString id = QStringLiteral("fake-launch-1");
    std::vector<LaunchDescription> begun;
    QStringList cancelled;
    QString Begin(const LaunchDescription &launch) override
    {
        begun.push_back(launch);
        return id;
    }
    void Cancel(const QString &which) override { cancelled << which; }
};

// A script in the current folder that writes down the DESKTOP_STARTUP_ID
// it was started with ("unset" without one) into `record`.
QString WriteIdRecorder(const QString &name, const QString &record)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\n"
                              "echo \"${DESKTOP_STARTUP_ID-unset}\" > '%1.part'\n"
                              "mv '%1.part' '%1'\n")
                   .arg(record)
                   .toUtf8());
    file.close();
    EXPECT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    return QDir::current().filePath(name);
}

std::string WaitForRecord(const QString &record)
{
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(record) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return "(not started)";
    QFile::remove(record);
    return file.readAll().trimmed().toStdString();
}

void WriteDesktopEntry(const QString &name, const QString &body)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("[Desktop Entry]\nType=Application\n") + body).toUtf8());
}

struct StaleStartupId {
    StaleStartupId() { qputenv("DESKTOP_STARTUP_ID", "the-launchers-own-id"); }
    ~StaleStartupId() { qunsetenv("DESKTOP_STARTUP_ID"); }
};

} // namespace

TEST(EntryLauncher, TheStartedProgramGetsTheIdOfTheLaunchItWasAnnouncedWith)
{
    CurrentTempFolder folder;
    StaleStartupId stale;
    const QString record = folder.Path(QStringLiteral("record"));
    const QString script = WriteIdRecorder(QStringLiteral("record id.sh"), record);
    WriteDesktopEntry(QStringLiteral("quiet.desktop"),
                      QStringLiteral("Name=Quiet\nExec=\"%1\"\nStartupNotify=false\n").arg(script));
    WriteDesktopEntry(QStringLiteral("nowhere.desktop"),
                      QStringLiteral("Name=Nowhere\nExec=\"%1\"\nPath=/no/such/folder\n").arg(script));
    auto *feedback = new FakeFeedback;
    std::vector<bool> busy;
    QStringList failed;
    EntryLauncher launcher(
        std::unique_ptr<LaunchFeedback>(feedback), [&](bool b) { busy.push_back(b); },
        [&](const QString &target, const QString &) { failed.push_back(target); });

    launcher.Launch(QStringLiteral("record id.sh"), QString(), QStringLiteral(" Recorder "));
    EXPECT_EQ(WaitForRecord(record), "fake-launch-1");
    ASSERT_EQ(feedback->begun.size(), 1u);
    EXPECT_EQ(feedback->begun[0], (LaunchDescription{"Recorder", "record id.sh", "", "", true}));
    EXPECT_TRUE(feedback->cancelled.isEmpty());

    // No id from the desktop: the launcher's own is not handed on.
    feedback->id.clear();
    launcher.Launch(QStringLiteral("record id.sh"), QString(), QStringLiteral("Recorder"));
    EXPECT_EQ(WaitForRecord(record), "unset");

    // An entry that does not work with start-up feedback is not announced.
    feedback->id = QStringLiteral("fake-launch-2");
    feedback->begun.clear();
    launcher.Launch(QStringLiteral("quiet.desktop"), QString(), QStringLiteral("Quiet"));
    EXPECT_EQ(WaitForRecord(record), "unset");
    EXPECT_TRUE(feedback->begun.empty());

    // Announced, but nothing started (its folder is missing): taken back.
    launcher.Launch(QStringLiteral("nowhere.desktop"), QString(), QString());
    ASSERT_EQ(feedback->begun.size(), 1u);
    EXPECT_EQ(feedback->begun[0].name, QStringLiteral("Nowhere"));
    EXPECT_EQ(feedback->cancelled, QStringList{"fake-launch-2"});
    // Nothing planned at all: nothing announced.
    launcher.Launch(QStringLiteral("missing.sh"), QString(), QStringLiteral("Missing"));
    EXPECT_EQ(feedback->begun.size(), 1u);
    // Both failures were told, the working ones were not.
    EXPECT_EQ(failed, (QStringList{"nowhere.desktop", "missing.sh"}));

    feedback->OnBusyChanged(true);
    EXPECT_EQ(busy, std::vector<bool>{true}) << "the feedback's busy state reaches the window";
}

TEST(EntryLauncher, ThePointerOverTheWindowIsBusyWhileTheFeedbackSaysSoThenTheSkinsCursorAgain)
{
    CurrentTempFolder folder;
    ASSERT_TRUE(QFile::link(qEnvironmentVariable("TAVRIN_SOURCE_DIR") + QStringLiteral("/assets/skins"),
                            QStringLiteral("skins")));
    ASSERT_TRUE(QFileInfo(QStringLiteral("skins/春草绿/Normal.ani")).isFile());
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open("data.db", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);"
                           "insert into 设置 values('Tavrin', '春草绿', '600', '', '', '0', '0', '1');"
                           "create table 分类(id, name, 排序);"
                           "create table 软件(id, name, target, params, 分类, 排序);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    LauncherWindow form;
    form.ShowError = [](QWidget *, const QString &message) { ADD_FAILURE() << message.toStdString(); };
    form.SetUpFromStore();
    auto *feedback = new FakeFeedback;
    form.Launcher().SetFeedback(std::unique_ptr<LaunchFeedback>(feedback));
    const QWidget &bar = form.Frame().Bar();
    const QCursor skin = bar.cursor();
    ASSERT_EQ(skin.shape(), Qt::BitmapCursor) << "the skin's own cursor";

    feedback->OnBusyChanged(true);
    EXPECT_EQ(form.cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(bar.cursor().shape(), Qt::BusyCursor);
    feedback->OnBusyChanged(false);
    EXPECT_EQ(bar.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(bar.cursor().hotSpot(), skin.hotSpot());
    EXPECT_EQ(bar.cursor().pixmap().toImage(), skin.pixmap().toImage());
    EXPECT_EQ(form.cursor().shape(), Qt::BitmapCursor);
}
