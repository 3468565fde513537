// Editing the bar through the window: arranging by drag, renaming in place,
// properties, removing with undo, and failures that change nothing.
#include "BarEditor.h"
#include "ContextMenu.h"
#include "LauncherWindow.h"
#include "WindowFrame.h"
#include "controls/SkinnedMenu.h"
#include "launcherbar/LauncherBar.h"
#include "tests/store/StoreLockHolder.h"
#include "tests/store/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include <optional>
#include <ostream>
#include <vector>

// Readable failure messages.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tavrin {
namespace {

// Entries carry an extra column with a REAL and a BLOB, to see that undo
// brings back every column with its storage class.
const char *Schema = "create table 设置(title, 皮肤, height, n1, n2, n3, n4, menu);"
                     "insert into 设置 values('T', '', '600', '', '', '0', '0', '1');"
                     "create table 分类(id integer primary key, name, 排序);"
                     "create table 软件(id integer primary key, name, target, params, 分类, 排序, extra);"
                     "insert into 分类(name, 排序) values('工具', 2), ('网址', 1);"
                     "insert into 软件(name, target, params, 分类, 排序, extra) values"
                     "  ('Debian', 'https://www.debian.org/', '', '网址', 1, 2.5),"
                     "  ('etc', '/etc', '-x', '工具', 1, x'00ff'),"
                     "  ('bin', '/usr/bin', '', '工具', 2, null);";

QString Query(const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open("data.db", &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    QStringList rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList fields;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            fields << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        rows << fields.join(u'|');
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows.join(u'\n');
}

// Every column of every entry, with storage classes.
QString Entries()
{
    return Query("select id, quote(name), quote(target), quote(params), quote(分类), quote(排序), quote(extra), "
                 "typeof(extra) from 软件 order by id;");
}

QString Captions(const LauncherBar &bar)
{
    QStringList headers;
    for (int h = 0; h < bar.HeaderCount(); ++h) {
        QString line = bar.Header(h).Caption + u':';
        for (int b = 0; b < bar.Header(h).ButtonCount(); ++b)
            line += bar.Header(h).Button(b).Caption;
        headers << line;
    }
    return headers.join(u" / ");
}

struct EditingWindow {
    CurrentTempFolder folder;
    std::unique_ptr<LauncherWindow> form;
    QStringList errors;

    EditingWindow()
    {
        sqlite3 *db = nullptr;
        sqlite3_open("data.db", &db);
        sqlite3_exec(db, Schema, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        form = std::make_unique<LauncherWindow>();
        form->ShowError = [this](QWidget *, const QString &message) { errors << message; };
        form->SetUpFromStore();
        form->FinishStart();
    }
    LauncherBar &Bar() { return const_cast<LauncherBar &>(form->Frame().Bar()); }
    BarEditor &Editor() { return form->Editor(); }
};

BarHit Entry(int header, int button)
{
    return BarHit{BarHit::Kind::Button, header, button};
}

BarHit Header(int header)
{
    return BarHit{BarHit::Kind::Header, header, -1};
}

TEST(BarEditing, DraggedItemsMoveAndTheBarShowsTheStore)
{
    EditingWindow w;
    ASSERT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
    ASSERT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: etc bin"));

    // The second entry of 工具 dragged above its first.
    w.Bar().SetActiveHeader(1);
    w.Editor().Arrange(Entry(1, 1), BarDropPlace{1, 0});
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: bin etc"));
    EXPECT_EQ(w.Bar().ActiveHeader(), 1);
    // Dropped just below itself: nothing moves.
    w.Editor().Arrange(Entry(1, 0), BarDropPlace{1, 1});
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: bin etc"));

    // etc dragged onto the header of 网址: at its end, 网址 open.
    w.Editor().Arrange(Entry(1, 1), BarDropPlace{0, 1});
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian etc / 工具: bin"));
    EXPECT_EQ(w.Bar().ActiveHeader(), 0);
    EXPECT_EQ(Query("select name, 分类, 排序 from 软件 order by 分类, 排序;"),
              QStringLiteral("bin|工具|1\nDebian|网址|1\netc|网址|2"));

    // 工具 dragged before 网址.
    w.Editor().Arrange(Header(1), BarDropPlace{-1, 0});
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("工具: bin / 网址: Debian etc"));
    EXPECT_EQ(Query("select name, 排序 from 分类 order by 排序;"), QStringLiteral("工具|1\n网址|2"));
    EXPECT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
}

TEST(BarEditing, RemovedEntriesAndCategoriesComeBackWithEveryColumn)
{
    EditingWindow w;
    const QString before = Entries();
    w.Bar().SetActiveHeader(1);
    w.Editor().Remove(Entry(1, 0));
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: bin"));
    EXPECT_EQ(w.Bar().ActiveHeader(), 1);

    // A category with entries asks first; "no" keeps it.
    QStringList questions;
    bool answer = false;
    w.Editor().Confirm = [&](QWidget *, const QString &question) {
        questions << question;
        return answer;
    };
    w.Editor().Remove(Header(0));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("网址"))) << questions[0].toStdString();
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: bin"));
    answer = true;
    w.Editor().Remove(Header(0));
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("工具: bin"));

    // Undone newest first: the category with its entry, then etc.
    ASSERT_TRUE(w.Editor().CanUndo());
    w.Editor().Undo();
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: bin"));
    w.Editor().Undo();
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: etc bin"));
    EXPECT_FALSE(w.Editor().CanUndo());
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
}

TEST(BarEditing, RenamingInPlaceStoresOnEnterAndNotOnEscape)
{
    EditingWindow w;
    w.Bar().SetActiveHeader(1);
    w.Editor().Rename(Entry(1, 0));
    QLineEdit *editor = w.Bar().CaptionEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("etc")) << "the caption without the bar's leading blank";
    editor->setText(QStringLiteral("配置 \"x\" | y"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(w.Bar().EditingCaption());
    EXPECT_EQ(Query("select name from 软件 where id = 2;"), QStringLiteral("配置 \"x\" | y"));
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: 配置 \"x\" | y bin"));

    w.Editor().Rename(Header(1));
    editor = w.Bar().CaptionEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("丢弃"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(w.Bar().EditingCaption());
    EXPECT_EQ(Query("select name from 分类 order by 排序;"), QStringLiteral("网址\n工具"));

    // A category renamed: its entries follow; a taken name is refused.
    w.Editor().Rename(Header(1));
    w.Bar().CaptionEditor()->setText(QStringLiteral("程序"));
    QTest::keyClick(w.Bar().CaptionEditor(), Qt::Key_Return);
    EXPECT_EQ(Query("select count(*) from 软件 where 分类 = '程序';"), QStringLiteral("2"));
    w.Editor().Rename(Header(1));
    w.Bar().CaptionEditor()->setText(QStringLiteral("网址"));
    QTest::keyClick(w.Bar().CaptionEditor(), Qt::Key_Return);
    ASSERT_EQ(w.errors.size(), 1);
    EXPECT_EQ(w.errors[0], QStringLiteral("已有名为“网址”的分类。"));
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 程序: 配置 \"x\" | y bin"));
}

TEST(BarEditing, PropertiesAndNewCategories)
{
    EditingWindow w;
    w.Bar().SetActiveHeader(1);
    EntryProperties shown;
    QStringList offered;
    w.Editor().EditProperties = [&](QWidget *, const EntryProperties &current,
                                    const QStringList &categories) -> std::optional<EntryProperties> {
        shown = current;
        offered = categories;
        return EntryProperties{QStringLiteral("Etc"), QStringLiteral("/etc/x"), QStringLiteral("-y"),
                               QStringLiteral("网址")};
    };
    w.Editor().ShowProperties(Entry(1, 0));
    EXPECT_EQ(shown.name, QStringLiteral("etc"));
    EXPECT_EQ(shown.target, QStringLiteral("/etc"));
    EXPECT_EQ(shown.parameters, QStringLiteral("-x"));
    EXPECT_EQ(shown.category, QStringLiteral("工具"));
    EXPECT_EQ(offered, QStringList({QStringLiteral("网址"), QStringLiteral("工具")}));
    EXPECT_EQ(Query("select name, target, params, 分类, 排序, quote(extra) from 软件 where id = 2;"),
              QStringLiteral("Etc|/etc/x|-y|网址|2|X'00FF'"));
    EXPECT_EQ(w.Bar().ActiveHeader(), 0) << "the category the entry went to";

    w.Editor().NewCategory();
    ASSERT_EQ(w.Bar().HeaderCount(), 3);
    EXPECT_EQ(w.Bar().Header(2).Caption, QStringLiteral("新分类"));
    EXPECT_EQ(w.Bar().ActiveHeader(), 2);
    ASSERT_TRUE(w.Bar().EditingCaption()) << "a new category is named at once";
    QTest::keyClick(w.Bar().CaptionEditor(), Qt::Key_Escape);
    w.Editor().NewCategory();
    EXPECT_EQ(w.Bar().Header(3).Caption, QStringLiteral("新分类 2"));
    EXPECT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
}

// The context menu opened on an item: each command shows its keys at its
// right and gives them to screen readers as its shortcut, its caption
// unchanged; while the menu is open the keys do not act through it.
TEST(BarEditing, TheContextMenuShowsTheKeysOfItsCommands)
{
    EditingWindow w;
    w.Bar().SetActiveHeader(1);
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    struct Command {
        const char *name;
        const char *caption;
        const char *keys;
    };
    const std::vector<Command> common = {
        {"newCategoryAction", "新建分类", "Ctrl+N"},
        {"importAction", "导入应用程序…", "Ctrl+I"},
        {"undoAction", "撤销删除", "Ctrl+Z"},
    };
    std::vector<Command> onEntry = {
        {"renameAction", "重命名", "F2"}, {"propertiesAction", "属性…", "Alt+Enter"}, {"removeAction", "删除", "Del"}};
    std::vector<Command> onHeader = {{"renameAction", "重命名分类", "F2"}, {"removeAction", "删除分类", "Del"}};
    onEntry.insert(onEntry.end(), common.begin(), common.end());
    onHeader.insert(onHeader.end(), common.begin(), common.end());
    const struct {
        QRect item;
        std::vector<Command> commands;
    } table[] = {{w.Bar().ButtonRect(1, 0), onEntry}, {w.Bar().HeaderRect(0), onHeader}};

    const QString entriesBefore = Entries();
    for (const auto &[item, commands] : table) {
        const QPoint at = w.Bar().mapToGlobal(item.center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, w.form->mapFromGlobal(at), at);
        QApplication::sendEvent(w.form.get(), &event);
        auto &menu = const_cast<SkinnedMenu &>(w.form->Menu().Menu());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(&menu);
        ASSERT_NE(readable, nullptr);
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Command &command = commands[i];
            const QAction *action = menu.actions().value(qsizetype(i));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->objectName(), QString::fromLatin1(command.name));
            EXPECT_EQ(action->text(), QString::fromUtf8(command.caption)) << "the caption as it was";
            EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText), QString::fromLatin1(command.keys));
            EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << command.name;
            QAccessibleInterface *row = readable->child(int(i));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->text(QAccessible::Name), QString::fromUtf8(command.caption));
            EXPECT_EQ(row->text(QAccessible::Accelerator), QString::fromLatin1(command.keys));
        }
        // The keys pressed on the open menu: nothing removed, nothing named.
        QTest::keyClick(&menu, Qt::Key_Delete);
        QTest::keyClick(&menu, Qt::Key_F2);
        EXPECT_EQ(Entries(), entriesBefore);
        EXPECT_EQ(Query("select count(*) from 分类;"), QStringLiteral("2"));
        EXPECT_FALSE(w.Bar().EditingCaption());
        menu.hide();
    }
    EXPECT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
}

// The menu shows Alt+Enter for the properties: Alt with the main Enter key
// (Return) and with the keypad's opens them for the focused entry.
TEST(BarEditing, AltWithEitherEnterKeyOpensTheProperties)
{
    EditingWindow w;
    QStringList asked;
    w.Editor().EditProperties = [&asked](QWidget *, const EntryProperties &current,
                                         const QStringList &) -> std::optional<EntryProperties> {
        asked << current.name;
        return std::nullopt;
    };
    w.form->show();
    w.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    w.Bar().setFocus();
    w.Bar().FocusFirstEntry();
    QTest::keyClick(&w.Bar(), Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(&w.Bar(), Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(asked, QStringList({QStringLiteral("Debian"), QStringLiteral("Debian")}));
}

TEST(BarEditing, AFailingWriteChangesNothingAndShowsSQLitesMessage)
{
    EditingWindow w;
    const QString before = Entries();
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open("data.db", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin immediate;", nullptr, nullptr, nullptr), SQLITE_OK);
    w.form->Store().SetWriteWait(std::chrono::milliseconds(100));

    w.Bar().SetActiveHeader(1);
    w.form->Guarded([&] { w.Editor().Remove(Entry(1, 0)); });
    w.form->Guarded([&] { w.Editor().Arrange(Entry(1, 1), BarDropPlace{0, 0}); });
    ASSERT_EQ(w.errors.size(), 2);
    EXPECT_EQ(w.errors[0], QStringLiteral("SQLite3 error: database is locked"));
    EXPECT_FALSE(w.Editor().CanUndo()) << "nothing was removed, so nothing to undo";
    sqlite3_exec(other, "rollback;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: etc bin")) << "the bar shows what is stored";
    EXPECT_EQ(w.Bar().ActiveHeader(), 1);
}

TEST(BarEditing, ADropWaitsForAnotherProgramsWriteToEnd)
{
    EditingWindow w;
    // Another program holds the write lock for a second, then commits.
    StoreLockHolder other(QStringLiteral("data.db"), "begin immediate; update 软件 set params = '-y' where id = 2;");
    ASSERT_TRUE(other.Holding()) << other.Error();
    other.ReleaseAfter(std::chrono::seconds(1));
    w.Bar().SetActiveHeader(1);
    w.form->Guarded([&] { w.Editor().AddLinks({DroppedLink{QStringLiteral("/usr/share"), QString()}}, {1, 1}); });
    other.Release();
    EXPECT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
    EXPECT_EQ(Query("select name, target, params, 排序 from 软件 where 分类 = '工具' order by 排序;"),
              QStringLiteral("etc|/etc|-y|1\nshare|/usr/share||2\nbin|/usr/bin||3"));
    EXPECT_EQ(Captions(w.Bar()), QStringLiteral("网址: Debian / 工具: etc share bin"));
}

} // namespace
} // namespace tavrin
