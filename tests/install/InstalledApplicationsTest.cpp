// The applications a new user folder's store is filled with: GIO's list
// of visible desktop entries from fixture data folders (through the module
// built beside the program, TAVRIN_GIO_MODULE_FOLDER), and their grouping
// into the launcher's categories.

#include "apps/GioApplications.h"
#include "apps/MenuCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace tavrin;

namespace {

void WriteEntry(const QString &folder, const QString &fileName, const QByteArray &keys)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nExec=true\n" + keys);
}

// GIO reads the data folders once per process: the fixture is set up once,
// before the first GIO call, and shared by the cases.
class GioApplications : public ::testing::Test {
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
        WriteEntry(system, "missing.desktop", "Name=Missing\nTryExec=/nonexistent/tavrin-test-program\n");
        WriteEntry(system + "/sub", "nested.desktop", "Name=Nested\nCategories=Game;\n");
        setenv("XDG_DATA_HOME", root_->filePath("home").toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_DIRS", root_->filePath("system").toLocal8Bit().constData(), 1);
        setenv("XDG_CURRENT_DESKTOP", "X-Tavrin-Test", 1);
        setenv("LANGUAGE", "zh_CN", 1);
    }
    static void TearDownTestSuite() { delete root_; }

    static std::map<QString, InstalledApplication> ListedByFile()
    {
        std::map<QString, InstalledApplication> listed;
        for (const InstalledApplication &application :
             GioApplicationSource(QStringLiteral(TAVRIN_GIO_MODULE_FOLDER)).Applications())
            listed[QFileInfo(application.desktopFile).fileName()] = application;
        return listed;
    }

    static inline QTemporaryDir *root_ = nullptr;
};

TEST_F(GioApplications, ListsTheVisibleEntriesWithPathNameAndCategories)
{
    const std::map<QString, InstalledApplication> listed = ListedByFile();
    QStringList files;
    for (const auto &[file, application] : listed)
        files << file;
    EXPECT_EQ(files.join(' ').toStdString(), "browser.desktop editor.desktop nested.desktop plain.desktop");

    // The user's own entry hides the system one of the same ID, and its
    // name comes in the user's language.
    const InstalledApplication &editor = listed.at("editor.desktop");
    EXPECT_EQ(editor.name, QString::fromUtf8("编辑器"));
    EXPECT_EQ(editor.desktopFile, root_->filePath("home/applications/editor.desktop"));
    EXPECT_EQ(editor.categories, (QStringList{"Development", "TextEditor"}));
    // The search finds it also by the untranslated name, the generic name,
    // the keywords and the program.
    EXPECT_EQ(editor.otherNames, (QStringList{"Editor", "Text Editor", "code", "notes", "true"}));

    EXPECT_EQ(listed.at("browser.desktop").name, "Browser");
    EXPECT_EQ(listed.at("browser.desktop").otherNames, QStringList{"true"}) << "the shown name is not repeated";
    EXPECT_EQ(listed.at("nested.desktop").desktopFile, root_->filePath("system/applications/sub/nested.desktop"));
    EXPECT_TRUE(listed.at("plain.desktop").categories.isEmpty());
}

// The module is loaded when the list is first asked for; without it the
// list is empty and the reason is known.
TEST(GioApplicationsModule, AMissingModuleGivesAnEmptyListAndItsReason)
{
    const QTemporaryDir empty;
    const GioApplicationSource missing(empty.path());
    ASSERT_TRUE(missing.LoadError().has_value());
    EXPECT_TRUE(missing.LoadError()->contains(GioApplicationSource::ModulePath(empty.path())))
        << qPrintable(*missing.LoadError());
    EXPECT_TRUE(missing.Applications().empty());
    EXPECT_EQ(GioApplicationSource(QStringLiteral(TAVRIN_GIO_MODULE_FOLDER)).LoadError(), std::nullopt);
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
