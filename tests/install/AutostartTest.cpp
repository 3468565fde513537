// Start on login: the autostart entry's text starts the very program, with
// its options, in its folder, whatever characters the paths hold; the
// switch reads what the file says and writes or removes it.

#include "bar/DesktopEntry.h"
#include "startup/Autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tavrin;

namespace {

struct CommandCase {
    const char *name;
    AutostartCommand command;
};

const CommandCase CommandCases[] = {
    {"plain", {QStringLiteral("/usr/bin/tavrin"), {QStringLiteral("--user-folder")}, {}}},
    {"spaces", {QStringLiteral("/home/u/My Apps/tavrin"), {}, QStringLiteral("/home/u/My Apps")}},
    {"shell characters",
     {QStringLiteral("/opt/a\"b$c`d\\e'f;g&h|i(j)k<l>m*n?o#p~q/tavrin"), {}, QStringLiteral("/opt/$HOME;`x`")}},
    {"percent", {QStringLiteral("/opt/100%/%f/tavrin"), {QStringLiteral("--a=%u")}, QStringLiteral("/opt/100%")}},
    {"non-ASCII", {QStringLiteral("/home/用户/启动器/tavrin"), {}, QStringLiteral("/home/用户/启动器")}},
    {"line break, tab, backslash, spaces at the ends",
     {QStringLiteral("/usr/bin/tavrin"),
      {QStringLiteral(" both ends "), QStringLiteral("")},
      QStringLiteral("/srv/a\nb\tc\\d ")}},
};

bool DesktopFileValidateAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty();
}

} // namespace

TEST(Autostart, TheEntryStartsTheSameProgramInTheSameFolder)
{
    QTemporaryDir dir;
    for (const CommandCase &c : CommandCases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("tavrin.desktop"));
        const AutostartEntry entry(path, c.command);
        const std::optional<DesktopEntry> parsed = ParseDesktopEntry(entry.Text());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->type, QStringLiteral("Application"));
        EXPECT_EQ(parsed->path, c.command.workingFolder);
        const std::vector<QStringList> commands = ExpandExec(*parsed, {}, path);
        ASSERT_EQ(commands.size(), 1U) << parsed->exec.toStdString();
        EXPECT_EQ(commands.front(), QStringList{c.command.program} + c.command.arguments) << parsed->exec.toStdString();

        if (DesktopFileValidateAvailable()) {
            ASSERT_FALSE(entry.SetEnabled(true));
            QProcess validate;
            validate.start(QStringLiteral("desktop-file-validate"), {path});
            ASSERT_TRUE(validate.waitForFinished(30000));
            EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
            EXPECT_TRUE(validate.readAllStandardOutput().trimmed().isEmpty());
        }
    }
}

TEST(Autostart, TheSwitchShowsAndChangesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/autostart/tavrin.desktop"));
    const AutostartEntry entry(path, {QStringLiteral("/usr/bin/tavrin"), {}, {}});

    EXPECT_FALSE(entry.Enabled());
    EXPECT_FALSE(entry.SetEnabled(false)) << "turning off what is off is no error";

    ASSERT_FALSE(entry.SetEnabled(true)) << "the autostart folder is made";
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(entry.Enabled());

    ASSERT_FALSE(entry.SetEnabled(false));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(entry.Enabled());
}

TEST(Autostart, FilesThatAreThereButDoNotStartCountAsOff)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavrin.desktop"));
    const AutostartEntry entry(path, {QStringLiteral("/usr/bin/tavrin"), {}, {}});
    const QString head = QStringLiteral("[Desktop Entry]\nName=Tavrin\nExec=/usr/bin/tavrin\n");
    struct Case {
        const char *name;
        QString text;
        bool enabled;
    };
    const Case cases[] = {
        {"complete", head + QStringLiteral("Type=Application\n"), true},
        {"hidden", head + QStringLiteral("Type=Application\nHidden=true\n"), false},
        {"switched off by the session", head + QStringLiteral("Type=Application\nX-GNOME-Autostart-enabled=false\n"),
         false},
        {"switched on by the session", head + QStringLiteral("Type=Application\nX-GNOME-Autostart-enabled=true\n"),
         true},
        {"a link, not a program", head + QStringLiteral("Type=Link\n"), false},
        {"no desktop entry group", QStringLiteral("Type=Application\n"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text.toUtf8());
        file.close();
        EXPECT_EQ(entry.Enabled(), c.enabled);
    }

    // A FIFO in its place is neither read (no hang) nor taken for an entry.
    QFile::remove(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(entry.Enabled());
}

TEST(Autostart, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    // "autostart" is a file, so no folder of that name can be made.
    QFile blocker(dir.filePath(QStringLiteral("autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AutostartEntry entry(dir.filePath(QStringLiteral("autostart/tavrin.desktop")),
                               {QStringLiteral("/usr/bin/tavrin"), {}, {}});
    const std::optional<QString> error = entry.SetEnabled(true);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("autostart"))) << error->toStdString();
    EXPECT_FALSE(entry.Enabled());
}
