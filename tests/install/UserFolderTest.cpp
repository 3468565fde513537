// The user folder of a start from the menu: made on the first start with a
// starter store of the installed applications and a link to the installed
// skins; a store that is already there, readable or not, is never touched.

#include "apps/InstalledApplications.h"
#include "startup/ShortcutSetting.h"
#include "startup/StartOptions.h"
#include "startup/UserFolder.h"
#include "store/Database.h"
#include "store/Statements.h"
#include "tests/support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tavrin;

namespace {

// Applications handed to the store; counts how often it is asked.
class FixedApplications : public ApplicationSource {
public:
    explicit FixedApplications(std::vector<InstalledApplication> applications) : applications_(std::move(applications))
    {
    }
    std::vector<InstalledApplication> Applications() const override
    {
        ++asked;
        return applications_;
    }
    mutable int asked = 0;

private:
    std::vector<InstalledApplication> applications_;
};

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Rows(Database &store, const QString &sql, const std::vector<QString> &values, int columns)
{
    StatementPtr statement = store.Prepare(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        statement->BindText(int(i) + 1, values[i]);
    QStringList rows;
    while (statement->Next()) {
        QStringList row;
        for (int column = 0; column < columns; ++column)
            row << statement->ColumnText(column);
        rows << row.join('|');
    }
    return rows;
}

class UserFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        folder_ = root_.filePath("data/tavrin");
        skins_ = root_.filePath("installed/skins");
        ASSERT_TRUE(QDir().mkpath(skins_ + QString::fromUtf8("/动感兰")));
    }
    QString InFolder(const QString &name) const { return QDir(folder_).filePath(name); }

    QTemporaryDir root_;
    QString folder_;
    QString skins_;
};

TEST_F(UserFolder, FirstStartMakesTheFolderTheStarterStoreAndTheSkinsLink)
{
    std::vector<InstalledApplication> applications{{"Browser", "/apps/browser.desktop", {"Network"}},
                                                   {"Odd", "/apps/odd.desktop", {}}};
    // Eleven games: the stored order must put the tenth after the ninth.
    for (int i = 1; i <= 11; ++i)
        applications.push_back({QStringLiteral("Game %1").arg(i, 2, 10, QChar('0')),
                                QStringLiteral("/apps/game%1.desktop").arg(i),
                                {"Game"}});
    const FixedApplications source(applications);

    ASSERT_EQ(PrepareUserFolder(folder_, skins_, source), std::nullopt);

    EXPECT_TRUE(QFileInfo(InFolder("skins")).isSymLink());
    EXPECT_EQ(QFileInfo(InFolder("skins")).symLinkTarget(), skins_);
    EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"data.db", "skins"}));

    Database store;
    store.Open(InFolder("data.db"));
    EXPECT_EQ(Rows(store, sql::SelectSettings, {}, 8), QStringList{QString::fromUtf8("Tavrin|动感兰|600|||0|0|1")});
    EXPECT_EQ(
        Rows(store, sql::SelectCategoriesOrdered, {}, 3),
        (QStringList{QString::fromUtf8("1|网络|1"), QString::fromUtf8("2|游戏|2"), QString::fromUtf8("3|其他|3")}));
    EXPECT_EQ(Rows(store, sql::SelectEntriesOfCategory, {QString::fromUtf8("网络")}, 6),
              QStringList{QString::fromUtf8("1|Browser|/apps/browser.desktop||网络|1")});
    const QStringList games = Rows(store, sql::SelectEntriesOfCategory, {QString::fromUtf8("游戏")}, 2);
    ASSERT_EQ(games.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(games[i].endsWith(QStringLiteral("Game %1").arg(i + 1, 2, 10, QChar('0'))))
            << games[i].toStdString();
}

TEST_F(UserFolder, NoApplicationsGiveTheSettingsRowAndNoCategories)
{
    ASSERT_EQ(PrepareUserFolder(folder_, skins_, FixedApplications({})), std::nullopt);
    Database store;
    store.Open(InFolder("data.db"));
    EXPECT_EQ(Rows(store, sql::SelectSettings, {}, 1).size(), 1);
    EXPECT_TRUE(Rows(store, sql::SelectCategoriesOrdered, {}, 1).isEmpty());
}

TEST_F(UserFolder, AStoreThatIsThereIsNeverTouched)
{
    static const char damaged[] = "SQLite format 3\0 this is not a database at all";
    const std::vector<std::pair<const char *, QByteArray>> cases{
        {"damaged", QByteArray(damaged, sizeof damaged - 1)},
        {"empty", QByteArray()},
        {"text", QByteArray("settings=none\n")},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        WriteFile(InFolder("data.db"), bytes);
        const FixedApplications source({{"Browser", "/apps/browser.desktop", {"Network"}}});

        EXPECT_EQ(PrepareUserFolder(folder_, skins_, source), std::nullopt);
        EXPECT_EQ(ReadFile(InFolder("data.db")), bytes);
        EXPECT_EQ(source.asked, 0);
        EXPECT_FALSE(QFileInfo::exists(InFolder("data.db.part")));
    }
}

TEST_F(UserFolder, ASecondStartKeepsTheStoreAsTheUserLeftIt)
{
    ASSERT_EQ(PrepareUserFolder(folder_, skins_, FixedApplications({})), std::nullopt);
    {
        Database store;
        store.Open(InFolder("data.db"));
        store.Execute(sql::SaveSkin, {QString::fromUtf8("玫瑰红")});
    }
    const QByteArray kept = ReadFile(InFolder("data.db"));
    ASSERT_EQ(PrepareUserFolder(folder_, skins_, FixedApplications({{"New", "/apps/new.desktop", {"Office"}}})),
              std::nullopt);
    EXPECT_EQ(ReadFile(InFolder("data.db")), kept);
}

TEST_F(UserFolder, AFolderOfItsOwnSkinsStaysAndABrokenLinkIsPointedAgain)
{
    const QString elsewhere = root_.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    struct Case {
        const char *what;
        std::function<void(const QString &)> make;
        QString expectedTarget; // empty: a real folder
    };
    const std::vector<Case> cases{
        {"own folder", [](const QString &skins) { QDir().mkpath(skins); }, {}},
        {"link to other skins", [&](const QString &skins) { QFile::link(elsewhere, skins); }, elsewhere},
        {"broken link", [&](const QString &skins) { QFile::link(root_.filePath("gone"), skins); }, skins_},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        c.make(InFolder("skins"));
        ASSERT_EQ(PrepareUserFolder(folder_, skins_, FixedApplications({})), std::nullopt);
        const QFileInfo skins(InFolder("skins"));
        EXPECT_TRUE(skins.isDir());
        EXPECT_EQ(skins.isSymLink() ? skins.symLinkTarget() : QString(), c.expectedTarget);
    }
}

TEST_F(UserFolder, AFolderThatCannotBeMadeIsReported)
{
    WriteFile(root_.filePath("data"), "a file where the folder should be");
    const std::optional<QString> error = PrepareUserFolder(folder_, skins_, FixedApplications({}));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(folder_)) << error->toStdString();
}

TEST(InstalledSkins, FoundBesideTheProgramThenInTheDataFoldersButNotInTheUsersOwn)
{
    QTemporaryDir root;
    const QString prefixSkins = root.filePath("prefix/share/tavrin/skins");
    const QString systemSkins = root.filePath("system/tavrin/skins");
    const QString userSkins = root.filePath("user/tavrin/skins");
    for (const QString &folder : {prefixSkins, systemSkins, userSkins, root.filePath("prefix/bin")})
        ASSERT_TRUE(QDir().mkpath(folder));
    setenv("XDG_DATA_HOME", root.filePath("user").toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_DIRS", (root.filePath("user") + ':' + root.filePath("system")).toLocal8Bit().constData(), 1);

    EXPECT_EQ(FindInstalledSkins(root.filePath("prefix/bin")), prefixSkins);
    EXPECT_EQ(FindInstalledSkins(root.filePath("elsewhere/bin")), systemSkins);
    QDir(root.filePath("system")).removeRecursively();
    EXPECT_EQ(FindInstalledSkins(root.filePath("elsewhere/bin")), QString());
    EXPECT_EQ(UserFolderPath(), root.filePath("user/tavrin"));
}

TEST(StartOptions, TheLauncherKnowsItsFewOptions)
{
    struct Case {
        QStringList arguments;
        bool userFolder, show, help, version, error;
    };
    const std::vector<Case> cases{
        {{}, false, false, false, false, false},
        {{"--user-folder"}, true, false, false, false, false},
        {{"--user-folder", "--show"}, true, true, false, false, false},
        {{"--show"}, false, true, false, false, false},
        {{"--help"}, false, false, true, false, false},
        {{"-h"}, false, false, true, false, false},
        {{"--version"}, false, false, false, true, false},
        {{"--user-folders"}, false, false, false, false, true},
        {{"data.db"}, false, false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartOptions options = ParseStartOptions(QStringList{"tavrin"} + c.arguments);
        EXPECT_EQ(options.userFolder, c.userFolder);
        EXPECT_EQ(options.show, c.show);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.version, c.version);
        EXPECT_EQ(!options.error.isEmpty(), c.error) << options.error.toStdString();
    }
}

// The commands that talk to a running copy or change its shortcut, with
// and without the folder option (which decides where the shortcut is
// stored), and what they do not combine with.
TEST(StartOptions, ToggleAndShortcutAreCommandsOfTheirOwn)
{
    struct Case {
        QStringList arguments;
        bool userFolder, toggle, setShortcut;
        const char *shortcut;
        bool error;
    };
    const std::vector<Case> cases{
        {{"--toggle"}, false, true, false, "", false},
        {{"--user-folder", "--toggle"}, true, true, false, "", false},
        {{"--shortcut", "Ctrl+Alt+Space"}, false, false, true, "Ctrl+Alt+Space", false},
        {{"--shortcut=Meta+F12"}, false, false, true, "Meta+F12", false},
        {{"--user-folder", "--shortcut", " none "}, true, false, true, "none", false},
        {{"--shortcut", "Ctrl+Alt+T", "--user-folder"}, true, false, true, "Ctrl+Alt+T", false},
        {{"--shortcut"}, false, false, false, "", true},
        {{"--shortcut", ""}, false, false, true, "", true},
        {{"--shortcut", "F1", "--shortcut", "F2"}, false, false, true, "F1", true},
        {{"--shortcut", "Ctrl", "Alt"}, false, false, true, "Ctrl", true},
        {{"--toggle", "--show"}, false, true, false, "", true},
        {{"--toggle", "--shortcut", "F1"}, false, true, true, "F1", true},
        {{"--shortcut", "F1", "--import-applications"}, false, false, true, "F1", true},
        {{"--toggles"}, false, false, false, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartOptions options = ParseStartOptions(QStringList{"tavrin"} + c.arguments);
        EXPECT_EQ(!options.error.isEmpty(), c.error) << options.error.toStdString();
        if (c.error && options.error.isEmpty())
            continue;
        if (!c.error) {
            EXPECT_EQ(options.userFolder, c.userFolder);
            EXPECT_EQ(options.toggle, c.toggle);
            EXPECT_EQ(options.setShortcut, c.setShortcut);
            EXPECT_EQ(options.shortcut.toStdString(), c.shortcut);
            EXPECT_FALSE(options.show);
            EXPECT_FALSE(options.importApplications);
        }
    }
    EXPECT_TRUE(StartOptionsHelp().contains("--toggle"));
    EXPECT_TRUE(StartOptionsHelp().contains("--shortcut KEYS"));
}

TEST(ShortcutSetting, KeptInTavrinIniBesideTheStoreWithCtrlAltSpaceByDefault)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString folder = temporary.filePath("launcher");
    EXPECT_EQ(ReadShortcutSetting(folder), QStringLiteral("Ctrl+Alt+Space")) << "no folder yet";
    ASSERT_FALSE(WriteShortcutSetting(folder, QStringLiteral("Meta+F12"))) << "the folder is made";
    EXPECT_EQ(ShortcutSettingPath(folder), QDir(folder).filePath("tavrin.ini"));
    EXPECT_EQ(ReadShortcutSetting(folder), QStringLiteral("Meta+F12"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("data.db"))) << "the store is not touched";

    // Edited by hand: the section and the key in any case, blanks, other
    // keys and sections, which the next write keeps.
    QFile file(ShortcutSettingPath(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; mine\r\n[other]\nshortcut=F1\n[tavrin]\nShortcut = Ctrl+Alt+, \nother=1\n[last]\nx=2\n");
    file.close();
    EXPECT_EQ(ReadShortcutSetting(folder), QStringLiteral("Ctrl+Alt+,"));
    ASSERT_FALSE(WriteShortcutSetting(folder, QStringLiteral("none")));
    EXPECT_EQ(ReadShortcutSetting(folder), QStringLiteral("none"));
    EXPECT_EQ(ReadFile(ShortcutSettingPath(folder)),
              QByteArray("; mine\n[other]\nshortcut=F1\n[tavrin]\nshortcut=none\nother=1\n[last]\nx=2\n"));

    for (const char *off : {"none", "NONE", " None ", ""})
        EXPECT_TRUE(ShortcutIsOff(QString::fromUtf8(off))) << off;
    EXPECT_FALSE(ShortcutIsOff(QStringLiteral("Ctrl+Alt+N")));
}

TEST(ShortcutSetting, AFolderThatCannotBeWrittenIsReported)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QFile blocker(temporary.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder below a plain file can be made by nobody, root included.
    const std::optional<QString> error = WriteShortcutSetting(temporary.filePath("file/launcher"), "Meta+F12");
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains("file/launcher")) << error->toStdString();
}

// A tavrin.ini that is a FIFO with no writer, a link to /dev/zero or to the
// FIFO, or a file past 1 MiB: the rewrite is refused at once with the
// file's name, and the file stays as it was.
TEST(ShortcutSetting, AnIniFileThatIsNoneToReadIsRefusedAndKept)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const test::HostileFiles files = test::MakeHostileFiles(temporary.path(), QStringLiteral("tavrin.ini"),
                                                            "[Tavrin]\nshortcut=F1\n", 2 * 1024 * 1024);
    ASSERT_FALSE(WriteShortcutSetting(QFileInfo(files.readable).path(), "Meta+F12")) << "the content itself rewrites";
    EXPECT_EQ(ReadShortcutSetting(QFileInfo(files.readable).path()), QStringLiteral("Meta+F12"));
    for (const test::HostileFile &file : files.unreadable) {
        SCOPED_TRACE(file.what);
        const QFileInfo before(file.path);
        const QString folder = before.path();
        const std::optional<QString> error = WriteShortcutSetting(folder, "Meta+F12");
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->contains(file.path)) << error->toStdString();
        const QFileInfo after(file.path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(ReadShortcutSetting(folder), QStringLiteral("Ctrl+Alt+Space")) << "it reads as no setting";
    }
}

} // namespace
