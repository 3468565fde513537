#include "ContextMenu.h"
#include "DockController.h"
#include "LauncherWindow.h"
#include "StoreFileWatch.h"
#include "WindowFrame.h"
#include "controls/PictureBox.h"
#include "controls/SkinnedMenu.h"
#include "icons/FileIcon.h"
#include "launcherbar/EntryIcons.h"
#include "launcherbar/LauncherBar.h"
#include "pictures/ImageList.h"
#include "tests/bar_widget/BarTestSupport.h"
#include "tests/store/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QLabel>
#include <QMimeData>
#include <QScreen>

using namespace tavrin;

namespace {

const char *Schema = "create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);"
                     "create table 分类(id integer primary key, name, 排序);"
                     "create table 软件(id integer primary key, name, target, params, 分类, 排序);"
                     "insert into 分类(name, 排序) values('Bob''s tools', 2), ('网址', 1);"
                     "insert into 软件(name, target, params, 分类, 排序) values"
                     "  ('Debian', 'https://www.debian.org/', '', '网址', 1),"
                     "  ('etc', '/etc', '', 'Bob''s tools', 1),"
                     "  ('bin', '/missing/nothing', '', 'Bob''s tools', 2);";

void WriteStore(const char *settingsRow)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open("data.db", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, Schema, nullptr, nullptr, nullptr), SQLITE_OK);
    if (settingsRow != nullptr) {
        const std::string sql = std::string("insert into 设置 values(") + settingsRow + ");";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
}

QString StoredText(const char *column)
{
    sqlite3 *db = nullptr;
    sqlite3_open("data.db", &db);
    sqlite3_stmt *st = nullptr;
    const std::string sql = std::string("select ") + column + " from 设置;";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    QString value;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

// A window whose error boxes are recorded instead of shown.
struct RecordingWindow {
    LauncherWindow form;
    QStringList errors;
    RecordingWindow()
    {
        form.ShowError = [this](QWidget *, const QString &message) { errors << message; };
    }
    // What the program does at start: the store, then what follows the
    // first picture (here at once).
    void Start()
    {
        form.SetUpFromStore();
        form.FinishStart();
    }
};

QWidget *Part(const LauncherWindow &window, const char *name)
{
    auto *widget = window.findChild<QWidget *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

} // namespace

TEST(LauncherWindow, ComposesTheFrameWithTheLayoutRules)
{
    LauncherWindow form;
    struct Expected {
        const char *part;
        QRect geometry;
    };
    auto check = [&](int h) {
        const int c = h - 34;
        const std::vector<Expected> table = {
            {"titleStrip", {0, 0, 174, 26}},       {"titleLeft", {0, 0, 57, 26}},
            {"titleButtons", {93, 0, 81, 26}},     {"titleMiddle", {57, 0, 36, 26}},
            {"bottomStrip", {0, h - 8, 174, 8}},   {"bottomLeft", {0, 0, 8, 8}},
            {"bottomRight", {166, 0, 8, 8}},       {"bottomMiddle", {8, 0, 158, 8}},
            {"leftBorder", {0, 26, 8, c}},         {"rightBorder", {166, 26, 8, c}},
            {"centre", {8, 26, 158, c}},           {"backgroundPicture", {0, 0, 158, c}},
            {"launcherBar", {0, 0, 158, c}},       {"titleLeftPicture", {0, 0, 57, 26}},
            {"titleRightPicture", {0, 0, 81, 26}}, {"titleMiddlePicture", {0, 0, 36, 26}},
            {"hideButton", {14, 6, 28, 15}},       {"closeButton", {45, 6, 28, 15}},
        };
        for (const Expected &e : table)
            EXPECT_EQ(Part(form, e.part)->geometry(), e.geometry) << e.part << " at H=" << h;
    };
    EXPECT_EQ(form.size(), QSize(174, 673));
    check(673);
    form.SetWindowHeight(600);
    check(600);
    const QWidget *title = Part(form, "titleLabel");
    EXPECT_EQ(title->pos(), QPoint(8, 8));
    EXPECT_EQ(title->parentWidget(), Part(form, "titleLeft")) << "the title is clipped at the left piece's edge";
    EXPECT_FALSE(static_cast<PictureBox *>(Part(form, "titleLeftPicture"))->Stretch());
    EXPECT_TRUE(static_cast<PictureBox *>(Part(form, "backgroundPicture"))->Stretch());
    EXPECT_EQ(form.Frame().StockPictures().Count(), 8);
    EXPECT_TRUE(form.Dock().HoverTimerActive());
    EXPECT_FALSE(form.Dock().HideTimerActive());
    EXPECT_FALSE(form.Menu().SkinSubmenuEnabled());
}

TEST(LauncherWindow, TheDefaultLooksFramePiecesAreDecodedWhenFirstDrawn)
{
    LauncherWindow form;
    auto *background = static_cast<PictureBox *>(Part(form, "backgroundPicture"));
    auto *titleLeft = static_cast<PictureBox *>(Part(form, "titleLeftPicture"));
    EXPECT_FALSE(background->PictureMade());
    EXPECT_FALSE(titleLeft->PictureMade());
    form.grab();
    EXPECT_TRUE(background->PictureMade());
    EXPECT_EQ(background->Picture().size(), QSize(160, 138));
    EXPECT_EQ(titleLeft->Picture().size(), QSize(75, 26));
}

TEST(LauncherWindow, CreationAppliesTheStoreAndBuildsTheBar)
{
    CurrentTempFolder folder;
    WriteStore("'我的启动器', '春草绿', '600', '', '', '0', '0', '1'");
    RecordingWindow f;
    f.Start();
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.form.Title(), QStringLiteral("我的启动器"));
    EXPECT_EQ(f.form.CurrentSkinName(), QStringLiteral("春草绿"));
    EXPECT_EQ(f.form.height(), 600);
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(f.form.WindowPos(), QPoint(screenWidth - 174 - 20, 20));
    ASSERT_EQ(f.form.Frame().Bar().HeaderCount(), 2);
    EXPECT_EQ(f.form.Frame().Bar().Header(0).Caption, QStringLiteral("网址"));
    EXPECT_EQ(f.form.Frame().Bar().Header(1).Caption, QStringLiteral("Bob's tools"));
    EXPECT_EQ(f.form.Frame().Bar().Header(1).ButtonCount(), 2) << "a quote in a category name is data";
    EXPECT_EQ(f.form.Frame().Bar().ActiveHeader(), 0);
    EXPECT_EQ(f.form.Frame().Bar().Header(0).Button(0).ImageIndex, 0) << "web address: stock picture";
    const BarEntry &missing = f.form.Frame().Bar().Header(1).Button(1);
    ASSERT_NE(missing.Header().SmallImages, nullptr);
    EXPECT_TRUE(missing.Header().SmallImages->GetImage(missing.ImageIndex).isNull()) << "missing path: no picture";
    EXPECT_TRUE(f.form.HasContextMenu());
    EXPECT_TRUE(f.form.Store().Statements().empty());
}

TEST(LauncherWindow, CreationStopsAtTheFirstErrorAndTheWindowKeepsItsDefinition)
{
    struct Case {
        const char *name;
        const char *row; // nullptr: no store file at all
        QString error;
        QString title;
        int height;
        int headers;
    };
    const std::vector<Case> cases = {
        {"empty folder", nullptr, QStringLiteral("SQLite3 error: no such table: 设置"), QStringLiteral("Tavrin"), 673,
         0},
        {"bad height", "'T', 'S', '60 0', '', '', '1', '1', '1'",
         QStringLiteral("''60 0'' is not a valid integer value"), QStringLiteral("T"), 673, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CurrentTempFolder folder;
        if (c.row != nullptr)
            WriteStore(c.row);
        RecordingWindow f;
        f.Start();
        EXPECT_EQ(f.errors, QStringList{c.error});
        EXPECT_TRUE(QFile::exists(QStringLiteral("data.db")));
        EXPECT_EQ(f.form.Title(), c.title);
        EXPECT_EQ(f.form.height(), c.height);
        EXPECT_EQ(f.form.WindowPos(), QPoint(LauncherWindow::InitialLeft, LauncherWindow::InitialTop));
        EXPECT_EQ(f.form.Frame().Bar().HeaderCount(), c.headers);
        EXPECT_FALSE(f.form.StayOnTop());
    }
}

TEST(LauncherWindow, SwitchesWriteAtOnceAndTheMenuFlagRemovesTheMenu)
{
    {
        CurrentTempFolder folder;
        WriteStore("'T', '', '600', '', '', '1', '0', '1'");
        RecordingWindow f;
        f.Start();
        EXPECT_TRUE(f.form.StayOnTop());
        EXPECT_TRUE(f.form.Menu().StayOnTopChecked());
        EXPECT_EQ(StoredText("n3"), QStringLiteral("1"));
        f.form.ToggleStayOnTop();
        EXPECT_FALSE(f.form.StayOnTop());
        EXPECT_FALSE(f.form.Menu().StayOnTopChecked());
        EXPECT_EQ(StoredText("n3"), QStringLiteral("0"));
        f.form.ToggleSavePosition();
        EXPECT_TRUE(f.form.Menu().SavePositionChecked());
        EXPECT_EQ(StoredText("n4"), QStringLiteral("1"));
    }
    {
        CurrentTempFolder folder;
        WriteStore("'T', '', '600', '', '', '1', '1', '0'");
        RecordingWindow f;
        f.Start();
        EXPECT_FALSE(f.form.HasContextMenu());
        EXPECT_FALSE(f.form.StayOnTop());
        EXPECT_EQ(StoredText("n3"), QStringLiteral("1")) << "n3 is not written when the menu flag is off";
    }
}

TEST(LauncherWindow, TheContextMenuIsMadeWhenFirstNeededWithTheSwitchesItWasGiven)
{
    CurrentTempFolder folder;
    WriteStore("'T', '', '600', '', '', '1', '0', '1'");
    RecordingWindow f;
    f.Start();
    const ContextMenu &menu = f.form.Menu();
    EXPECT_FALSE(menu.MenuMade()) << "a start that never opens the menu makes none";
    EXPECT_TRUE(menu.StayOnTopChecked());

    const auto item = [&](const char *name) {
        auto *action = menu.Menu().findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    };
    EXPECT_TRUE(item("stayOnTopAction")->isChecked());
    EXPECT_FALSE(item("savePositionAction")->isChecked());
    EXPECT_TRUE(menu.MenuMade());
    f.form.ToggleStayOnTop();
    f.form.ToggleSavePosition();
    EXPECT_FALSE(item("stayOnTopAction")->isChecked());
    EXPECT_TRUE(item("savePositionAction")->isChecked());
}

TEST(ContextMenu, WhatItIsGivenBeforeItsWidgetsAreMadeIsThereWhenTheyAre)
{
    ContextMenu menu;
    menu.SetAutostartChecked(true);
    menu.EnableSkinSubmenu();
    menu.CheckSkinItem(2);
    menu.SetColor(ColorTarget::MenuFontColor, 0x123456);
    menu.SetColor(ColorTarget::MenuFontColor, 0x0000FF);
    menu.SetColor(ColorTarget::MenuSelectedColor, 0x00FF00);
    int ran = 0;
    menu.SetItemCommands({{QStringLiteral("打开"), QStringLiteral("openCommand"), {}, true, [&ran] { ++ran; }}});
    EXPECT_TRUE(menu.AutostartChecked());
    EXPECT_TRUE(menu.SkinSubmenuEnabled());
    ASSERT_FALSE(menu.MenuMade());

    const SkinnedMenu &made = menu.Menu();
    EXPECT_TRUE(made.findChild<QAction *>(QStringLiteral("autostartAction"))->isChecked());
    const auto *skins = made.findChild<SkinnedMenu *>(QStringLiteral("skinMenu"));
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(skins->menuAction()->isEnabled());
    for (int i = 0; i < skins->actions().size(); ++i)
        EXPECT_EQ(skins->actions().at(i)->isChecked(), i == 2) << i;
    EXPECT_EQ(made.Colors().fontColor, SkinColor(0x0000FF)) << "the last colour given";
    EXPECT_EQ(made.Colors().selectedColor, SkinColor(0x00FF00));
    ASSERT_EQ(made.actions().value(0)->objectName(), QStringLiteral("openCommand"));
    made.actions().value(0)->trigger();
    EXPECT_EQ(ran, 1);

    // Given again once made: the group is replaced, not added to.
    menu.SetItemCommands({{QStringLiteral("删除"), QStringLiteral("deleteCommand"), {}, true, {}}});
    EXPECT_EQ(made.actions().value(0)->objectName(), QStringLiteral("deleteCommand"));
    for (const QAction *action : made.actions())
        EXPECT_NE(action->objectName(), QStringLiteral("openCommand"));
    EXPECT_EQ(made.actions().value(2)->objectName(), QStringLiteral("stayOnTopAction")) << "one command, one separator";
}

TEST(LauncherWindow, TheAutostartSwitchFollowsTheFileAndReportsFailures)
{
    CurrentTempFolder folder;
    WriteStore("'T', '', '600', '', '', '0', '0', '1'");
    RecordingWindow f;
    f.Start();
    const QString path = folder.Path(QStringLiteral("config/autostart/tavrin.desktop"));
    f.form.SetAutostart(AutostartEntry(path, {QStringLiteral("/usr/bin/tavrin"), {}, folder.Path({})}));

    f.form.ToggleAutostart();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(f.form.Menu().AutostartChecked());
    f.form.ToggleAutostart();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(f.form.Menu().AutostartChecked());
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();

    // No autostart folder can be made where a file stands: the box says
    // so, the mark stays off.
    const QString blocked = folder.Path(QStringLiteral("blocked"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.form.SetAutostart(
        AutostartEntry(blocked + QStringLiteral("/tavrin.desktop"), {QStringLiteral("/usr/bin/tavrin"), {}, {}}));
    f.form.ToggleAutostart();
    ASSERT_EQ(f.errors.size(), 1);
    EXPECT_TRUE(f.errors.front().startsWith(QStringLiteral("无法更改登录时启动"))) << f.errors.front().toStdString();
    EXPECT_FALSE(f.form.Menu().AutostartChecked());
}

namespace {

void ExecuteOn(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error != nullptr ? error : "");
}

} // namespace

// An entry whose folder is gone shows the picture for a missing target;
// the folder back, it shows its own once the window comes into view again
// (out of its hidden place, or shown), and missing again after a refill.
// The entries' targets are relative: taken from the current folder.
TEST(LauncherWindow, AnEntryWhoseTargetIsMissingShowsItUntilTheWindowComesIntoViewWithItBack)
{
    CurrentTempFolder folder;
    WriteStore("'T', '', '600', '-597', '100', '0', '0', '1'");
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("sub/here")));
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open("data.db", &other), SQLITE_OK);
    ExecuteOn(other, "insert into 软件(name, target, params, 分类, 排序) values"
                     "  ('here', 'sub/here', '', '网址', 2), ('gone', 'sub/gone', '', '网址', 3);");
    RecordingWindow f;
    f.Start();
    f.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form));
    ASSERT_EQ(f.form.WindowPos(), QPoint(100, -597)) << "in its hidden place at the top";
    const LauncherBar &bar = f.form.Frame().Bar();
    ASSERT_EQ(bar.ActiveHeader(), 0);
    ASSERT_EQ(bar.Header(0).ButtonCount(), 3);
    const QImage missingPicture = MissingTargetPicture(1.0);
    const QImage folderPicture = FileIcon(QDir::current().filePath(QStringLiteral("sub/here"))).value_or(QImage());
    ASSERT_FALSE(folderPicture.isNull()) << "the icon theme has a folder";
    const auto shows = [&](int entry, const QImage &picture) {
        const QImage shot = const_cast<LauncherBar &>(bar).grab().toImage().convertToFormat(QImage::Format_RGB32);
        return test::ShowsPicture(shot, test::EntryPictureRect(bar, 0, entry), picture);
    };
    EXPECT_FALSE(bar.Header(0).Button(0).TargetMissing()) << "an address";
    EXPECT_FALSE(bar.Header(0).Button(1).TargetMissing());
    EXPECT_TRUE(bar.Header(0).Button(2).TargetMissing());
    EXPECT_TRUE(shows(2, missingPicture));
    EXPECT_TRUE(shows(1, folderPicture));

    // Painting looks at no file.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("sub/gone")));
    EXPECT_TRUE(shows(2, missingPicture));

    // Out of its hidden place: its own picture.
    f.form.ShowFromTray();
    ASSERT_NE(f.form.WindowPos(), QPoint(100, -597));
    EXPECT_FALSE(bar.Header(0).Button(2).TargetMissing());
    EXPECT_TRUE(shows(2, folderPicture));

    // Gone again: another program's change refills the bar, which looks.
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("sub/gone")));
    ExecuteOn(other, "insert into 软件(name, target, params, 分类, 排序) values('later', '/etc', '', '网址', 4);");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.Header(0).ButtonCount() == 4; }, 10000)) << "no refill";
    EXPECT_TRUE(bar.Header(0).Button(2).TargetMissing());
    EXPECT_TRUE(shows(2, missingPicture));

    // Back while the window is hidden; shown again: its own picture.
    f.form.hide();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("sub/gone")));
    f.form.show();
    EXPECT_FALSE(bar.Header(0).Button(2).TargetMissing());
    EXPECT_TRUE(shows(2, folderPicture));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
    sqlite3_close(other);
}

TEST(LauncherWindow, ChangesByAnotherProgramShowKeepingTheOpenCategoryAndScroll)
{
    CurrentTempFolder folder;
    WriteStore("'T', '', '600', '', '', '0', '0', '1'");
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open("data.db", &other), SQLITE_OK);
    // Enough entries in Bob's tools to scroll.
    ExecuteOn(
        other,
        "with recursive n(i) as (select 3 union all select i + 1 from n where i < 60) "
        "insert into 软件(name, target, params, 分类, 排序) select 'e' || i, '/etc', '', 'Bob''s tools', i from n;");
    RecordingWindow f;
    f.form.resize(174, 300);
    f.Start();
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
    LauncherBar &bar = const_cast<LauncherBar &>(f.form.Frame().Bar());
    ASSERT_EQ(bar.HeaderCount(), 2);
    ASSERT_EQ(bar.Header(1).Caption, QStringLiteral("Bob's tools"));
    bar.SetActiveHeader(1);
    bar.SetScrollOffset(bar.MaxScrollOffset() / 2);
    const int scroll = bar.ScrollOffset();
    ASSERT_GT(scroll, 0);

    // Another program adds a category before it and an entry to it.
    ExecuteOn(other,
              "insert into 分类(name, 排序) values('新', 0);"
              "insert into 软件(name, target, params, 分类, 排序) values('added', '/etc', '', 'Bob''s tools', 0);");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.HeaderCount() == 3; }, 10000)) << "the change did not show";
    EXPECT_EQ(bar.Header(0).Caption, QStringLiteral("新"));
    EXPECT_EQ(bar.ActiveHeader(), 2) << "the open category is Bob's tools, now the third";
    EXPECT_EQ(bar.Header(2).ButtonCount(), 61);
    EXPECT_EQ(bar.Header(2).Button(0).Caption, QStringLiteral(" added"));
    EXPECT_EQ(bar.ScrollOffset(), scroll);
    // The indexed copy the reading used is gone: later writes of the window
    // land in the file, not in a leftover temporary table.
    {
        auto &store = const_cast<Database &>(f.form.Store());
        const StatementPtr temporary = store.Prepare(QStringLiteral("select count(*) from sqlite_temp_master;"));
        ASSERT_TRUE(temporary->Next());
        EXPECT_EQ(temporary->ColumnText(0), QStringLiteral("0"));
    }

    // While the other program holds the store locked the bar stays as it
    // is and no box shows; once it lets go, the change shows.
    ExecuteOn(other, "begin exclusive; delete from 分类 where name = '新';");
    QTest::qWait(3 * StoreFileWatch::RetryMs);
    EXPECT_EQ(bar.HeaderCount(), 3);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
    ExecuteOn(other, "commit;");
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.HeaderCount() == 2; }, 10000));
    EXPECT_EQ(bar.ActiveHeader(), 1);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
    sqlite3_close(other);
}

TEST(LauncherWindow, CloseStoresThePositionAndRetriesWhenTheWriteFails)
{
    CurrentTempFolder folder;
    WriteStore("'T', '', '600', '-597', '300', '0', '1', '1'");
    RecordingWindow f;
    f.Start();
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.form.WindowPos(), QPoint(300, -597)) << "a hidden position is restored exactly";

    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open("data.db", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive;", nullptr, nullptr, nullptr), SQLITE_OK);
    f.form.Store().SetWriteWait(std::chrono::milliseconds(100));
    f.form.MoveWindow(QPoint(250, -597));
    EXPECT_FALSE(f.form.close()) << "the write failed: the window stays";
    EXPECT_EQ(f.errors, QStringList{QStringLiteral("SQLite3 error: database is locked")});
    EXPECT_TRUE(f.form.Store().Connected());

    sqlite3_exec(other, "rollback;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(f.form.close());
    EXPECT_EQ(StoredText("n1"), QStringLiteral("-597"));
    EXPECT_EQ(StoredText("n2"), QStringLiteral("250"));
}

TEST(LauncherWindow, HeightsTheWindowSystemCannotTakeAreClampedNotRefused)
{
    LauncherWindow form;
    const std::vector<std::pair<int, int>> cases = {{0, 1},         {-5, 1},        {1, 1},         {600, 600},
                                                    {32767, 32767}, {32768, 32767}, {100000, 32767}};
    for (const auto &[asked, expected] : cases) {
        form.SetWindowHeight(asked);
        EXPECT_EQ(form.height(), expected) << "asked for " << asked;
        EXPECT_EQ(Part(form, "bottomStrip")->geometry().bottom(), expected - 1) << "laid out for " << asked;
    }
}

TEST(LauncherWindow, ASavedPlaceOffTheScreenGivesWayToTheDefaultPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint defaultPlace(screen.width() - 174 - 20, 20);
    struct Case {
        const char *what;
        QPoint saved; // left, top
        QPoint expected;
    };
    const std::vector<Case> cases = {
        {"far left", {-100000, 300}, defaultPlace},
        {"just left of the screen", {-174, 300}, defaultPlace},
        {"below the screen", {100, screen.height() + 50}, defaultPlace},
        {"hidden at the right edge: kept", {screen.width() - 4, 100}, {screen.width() - 4, 100}},
        {"hidden at the top: kept", {100, 3 - 600}, {100, 3 - 600}},
        {"one column on the screen: kept", {1 - 174, 100}, {1 - 174, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CurrentTempFolder folder;
        const std::string row = "'T', '', '600', '" + std::to_string(c.saved.y()) + "', '" + std::to_string(c.saved.x())
                                + "', '0', '0', '1'";
        WriteStore(row.c_str());
        RecordingWindow f;
        f.Start();
        EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(f.form.WindowPos(), c.expected);
    }
}

// The toggle of the global shortcut on the window: from its hidden place at
// the top or right edge to its docked place there with the keyboard on the
// bar, and back; a hidden window comes back into view.
TEST(LauncherWindow, TheToggleBringsTheWindowWithTheKeyboardAndSendsItBack)
{
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    struct Case {
        const char *what;
        QPoint hidden; // left, top
        QPoint docked;
    };
    const std::vector<Case> cases{
        {"at the top", {100, 3 - 300}, {100, 0}},
        {"at the right", {screenWidth - 4, 100}, {screenWidth - 174, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CurrentTempFolder folder;
        const std::string row = "'T', '', '300', '" + std::to_string(c.hidden.y()) + "', '"
                                + std::to_string(c.hidden.x()) + "', '0', '0', '1'";
        WriteStore(row.c_str());
        RecordingWindow f;
        f.Start();
        f.form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form));
        ASSERT_EQ(f.form.WindowPos(), c.hidden);

        f.form.ToggleView();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.form.isActiveWindow(); }, 5000));
        EXPECT_EQ(f.form.WindowPos(), c.docked) << "in view, docked";
        EXPECT_TRUE(f.form.Frame().Bar().hasFocus()) << "the keyboard is on the bar";

        f.form.ToggleView();
        EXPECT_EQ(f.form.WindowPos(), c.hidden) << "back in its hidden place";
        EXPECT_TRUE(f.form.isVisible());

        f.form.hide();
        f.form.ToggleView();
        EXPECT_TRUE(f.form.isVisible()) << "back from being hidden";
        EXPECT_GE(f.form.WindowPos().y(), 0);
        EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(QLatin1Char('\n')).toStdString();
    }
}

// A drag from another program arrives at the window as a whole, also where
// no widget takes drops (the hidden window's strip is its frame): it brings
// the hidden window out and holds it there; once it leaves, the window
// hides as after a pointer leave.
TEST(LauncherWindow, ADragOnTheHiddenWindowsStripBringsItOutUntilItLeaves)
{
    CurrentTempFolder folder;
    WriteStore("'T', '', '600', '-597', '100', '0', '0', '1'");
    RecordingWindow f;
    f.Start();
    f.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form));
    ASSERT_EQ(f.form.WindowPos(), QPoint(100, -597));
    QWindow *window = f.form.windowHandle();
    ASSERT_NE(window, nullptr);

    QMimeData carried;
    carried.setData(QStringLiteral("text/uri-list"), "file:///etc/hostname\r\n");
    const QPoint onTheStrip(50, 598);
    QDragEnterEvent enter(onTheStrip, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &enter);
    EXPECT_TRUE(f.form.Dock().DragOver());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.form.WindowPos() == QPoint(100, 0); }, 2000)) << "out under the drag";
    QTest::qWait(5 * DockController::TickMs);
    EXPECT_EQ(f.form.WindowPos(), QPoint(100, 0)) << "held out while the drag rests on it";

    QDragLeaveEvent leave;
    QGuiApplication::sendEvent(window, &leave);
    EXPECT_FALSE(f.form.Dock().DragOver());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.form.WindowPos() == QPoint(100, -597); }, 2000))
        << "hidden again once the drag left";
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(QLatin1Char('\n')).toStdString();
}
