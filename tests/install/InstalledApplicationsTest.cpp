// The applications a new user folder's store is filled with: the visible
// desktop entries of fixture data folders, named in the user's language,
// also with FIFOs, devices and huge files among them, and their grouping
// into the launcher's categories.

#include "apps/ApplicationFolders.h"
#include "apps/DesktopApplications.h"
#include "apps/MenuCategories.h"
#include "tests/support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sys/stat.h>

using namespace tavrin;

namespace {

void WriteEntry(const QString &folder, const QString &fileName, const QByteArray &keys)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nExec=true\n" + keys);
}

// GLib reads the data folders' places once per process: the fixture is set
// up once, before the first list, and shared by the cases.
class InstalledApplications : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root_ = new QTemporaryDir;
        const QString home = root_->filePath("home/applications");
        const QString system = root_->filePath("system/applications");
        WriteEntry(home, "editor.desktop",
                   "Name=Editor\nName[zh_CN]=编辑器\nGenericName=Text Editor\nKeywords=code;notes;\n"
                   "Categories=Development;TextEditor;\n");
        WriteEntry(system, "editor.desktop", "Name=System Editor\nCategories=Utility;\n");
        WriteEntry(system, "browser.desktop", "Name=Browser\nCategories=Network;WebBrowser;\n");
        WriteEntry(system, "plain.desktop", "Name=Plain\n");
        WriteEntry(system, "nodisplay.desktop", "Name=Helper\nNoDisplay=true\nCategories=Utility;\n");
        WriteEntry(system, "hidden.desktop", "Name=Removed\nHidden=true\n");
        WriteEntry(system, "elsewhere.desktop", "Name=Other Desktop\nOnlyShowIn=KDE;\n");
        WriteEntry(system, "notthere.desktop", "Name=Not Here\nNotShowIn=X-Tavrin-Test;\n");
        WriteEntry(system, "missing.desktop", "Name=Missing\nTryExec=/nonexistent/tavrin-test-program\n");
        WriteEntry(system, "noprogram.desktop", "Name=No Program\nExec=/nonexistent/tavrin-test-program %f\n");
        WriteEntry(system, "link.desktop", "Name=Link\nType=Link\nURL=https://example.org\n");
        WriteEntry(system + "/sub", "nested.desktop", "Name=Nested\nCategories=Game;\n");
        setenv("XDG_DATA_HOME", root_->filePath("home").toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_DIRS", root_->filePath("system").toLocal8Bit().constData(), 1);
        setenv("XDG_CURRENT_DESKTOP", "X-Tavrin-Test", 1);
        setenv("LANGUAGE", "zh_CN", 1);
    }
    static void TearDownTestSuite() { delete root_; }

    static std::map<QString, InstalledApplication> ListedByFile(const ApplicationSource &source)
    {
        std::map<QString, InstalledApplication> listed;
        for (const InstalledApplication &application : source.Applications())
            listed[QDir(root_->path()).relativeFilePath(application.desktopFile)] = application;
        return listed;
    }

    static QString Files(const std::map<QString, InstalledApplication> &listed)
    {
        QStringList files;
        for (const auto &[file, application] : listed)
            files << file;
        return files.join(u' ');
    }

    static inline QTemporaryDir *root_ = nullptr;
};

TEST_F(InstalledApplications, ListsTheVisibleEntriesWithPathNameAndCategories)
{
    EXPECT_EQ(ApplicationFolders(),
              (QStringList{root_->filePath("home/applications"), root_->filePath("system/applications")}));
    const std::map<QString, InstalledApplication> listed = ListedByFile(DesktopApplicationSource());
    EXPECT_EQ(Files(listed), "home/applications/editor.desktop system/applications/browser.desktop "
                             "system/applications/plain.desktop system/applications/sub/nested.desktop");

    // The user's own entry hides the system one of the same ID, and its
    // name comes in the user's language.
    const InstalledApplication &editor = listed.at("home/applications/editor.desktop");
    EXPECT_EQ(editor.name, QString::fromUtf8("编辑器"));
    EXPECT_EQ(editor.desktopFile, root_->filePath("home/applications/editor.desktop"));
    EXPECT_EQ(editor.categories, (QStringList{"Development", "TextEditor"}));
    // The search finds it also by the untranslated name, the generic name,
    // the keywords and the program.
    EXPECT_EQ(editor.otherNames, (QStringList{"Editor", "Text Editor", "code", "notes", "true"}));

    const InstalledApplication &browser = listed.at("system/applications/browser.desktop");
    EXPECT_EQ(browser.name, "Browser");
    EXPECT_EQ(browser.otherNames, QStringList{"true"}) << "the shown name is not repeated";
    EXPECT_TRUE(listed.at("system/applications/plain.desktop").categories.isEmpty());
}

// Files named like desktop entries that are none to read: a FIFO with no
// writer, links to /dev/zero and to the FIFO, a 100 MB file; each in a
// subfolder of its own beside a good one, a FIFO as the folder's
// mimeinfo.cache, and a link back to the folder itself. The list comes
// with the good entries, and stderr names each file skipped, once.
TEST_F(InstalledApplications, NeitherHangsNorReadsWithoutEndOnFilesThatAreNoEntries)
{
    const QString folder = root_->filePath("hostile/applications");
    const test::HostileFiles files =
        test::MakeHostileFiles(folder, QStringLiteral("x.desktop"),
                               "[Desktop Entry]\nType=Application\nExec=true\nName=Good\n", 100 * 1024 * 1024);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/mimeinfo.cache").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(folder, folder + "/again"));
    ASSERT_TRUE(QDir().mkpath(folder + "/folder.desktop"));

    testing::internal::CaptureStderr();
    const std::map<QString, InstalledApplication> listed = ListedByFile(DesktopApplicationSource({folder}));
    const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_EQ(Files(listed), "hostile/applications/readable/x.desktop");
    QStringList expected;
    for (const test::HostileFile &file : files.unreadable) {
        const bool big = QFileInfo(file.path).isFile();
        expected << QStringLiteral("tavrin: skipped %1: %2")
                        .arg(file.path,
                             big ? QStringLiteral("larger than 1 MiB") : QStringLiteral("not a regular file"));
    }
    expected << QStringLiteral("tavrin: skipped %1: not a regular file").arg(folder + "/folder.desktop");
    QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
}

// The first folder that has an ID decides, also with a file that is no
// entry: what stands in the user's folder is what the menu has.
TEST(ApplicationFiles, TheFirstFolderWithAnIdDecidesAndSubfoldersNameTheIds)
{
    QTemporaryDir root;
    const QString first = root.filePath("first");
    const QString second = root.filePath("second");
    WriteEntry(first, "a.desktop", "Name=A\n");
    WriteEntry(first + "/kde", "b.desktop", "Name=B\n");
    WriteEntry(second, "kde-b.desktop", "Name=Second B\n");
    WriteEntry(second, "c.desktop", "Name=C\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(first + "/c.desktop").constData(), 0600), 0);
    WriteEntry(second, "d.desktop", "Name=D\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/d.desktop"), first + "/d.desktop"));

    const ApplicationFiles found = FindDesktopFiles({first, second}, 1024);
    QStringList ids;
    for (const DesktopFileRef &file : found.files)
        ids << file.id + u'=' + QDir(root.path()).relativeFilePath(file.path);
    EXPECT_EQ(ids.join(u' '), "a.desktop=first/a.desktop kde-b.desktop=first/kde/b.desktop");
    ASSERT_EQ(found.skipped.size(), 1u);
    EXPECT_EQ(found.skipped[0].path, first + "/c.desktop");
}

TEST(MenuCategories, TheFirstMainCategoryOfAnEntryDecides)
{
    const std::vector<std::pair<QStringList, const char *>> cases{
        {{"Office", "WordProcessor"}, "办公"},
        {{"Network", "WebBrowser"}, "网络"},
        {{"Graphics", "2DGraphics"}, "图像"},
        {{"AudioVideo", "Player"}, "影音"},
        {{"Audio"}, "影音"},
        {{"Video"}, "影音"},
        {{"Development", "IDE"}, "开发"},
        {{"Education"}, "教育"},
        {{"Science", "Math"}, "教育"},
        {{"Game", "ArcadeGame"}, "游戏"},
        {{"GTK", "Utility", "TextEditor"}, "工具"},
        {{"System", "TerminalEmulator"}, "系统"},
        {{"Settings", "System"}, "设置"},
        {{"System", "Settings"}, "系统"},
        {{"GNOME", "GTK"}, "其他"},
        {{"office"}, "其他"},
        {{}, "其他"},
    };
    for (const auto &[categories, expected] : cases)
        EXPECT_EQ(LauncherCategoryOf(categories), QString::fromUtf8(expected)) << categories.join(';').toStdString();
}

TEST(MenuCategories, GroupsOnlyFilledCategoriesInBarOrderWithEntriesByName)
{
    const std::vector<InstalledApplication> applications{
        {"Terminal", "/a/terminal.desktop", {"System"}}, {"Unsorted", "/a/unsorted.desktop", {}},
        {"Writer", "/a/writer.desktop", {"Office"}},     {"Calc", "/a/calc.desktop", {"Office"}},
        {"Calc", "/b/calc.desktop", {"Office"}},         {"Browser", "/a/browser.desktop", {"Network"}},
    };
    const std::vector<CategoryGroup> groups = GroupByCategory(applications);
    std::vector<QString> names;
    for (const CategoryGroup &group : groups)
        names.push_back(group.name);
    EXPECT_EQ(names, (std::vector<QString>{QString::fromUtf8("办公"), QString::fromUtf8("网络"),
                                           QString::fromUtf8("系统"), QString::fromUtf8("其他")}));
    ASSERT_EQ(groups[0].applications.size(), 3u);
    EXPECT_EQ(groups[0].applications[0].desktopFile, "/a/calc.desktop");
    EXPECT_EQ(groups[0].applications[1].desktopFile, "/b/calc.desktop");
    EXPECT_EQ(groups[0].applications[2].name, "Writer");
    EXPECT_TRUE(GroupByCategory({}).empty());
}

} // namespace
