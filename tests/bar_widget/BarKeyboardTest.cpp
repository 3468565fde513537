// The launcher bar from the keyboard and through the accessibility
// interfaces: the focused item and the keys that move and activate it, its
// frame, and the tree a screen reader reads.

#include "bar/EntryHint.h"
#include "launcherbar/LauncherBar.h"
#include "tests/bar_widget/BarTestSupport.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

using test::BarOnBackdrop;

std::string Describe(const BarHit &item)
{
    switch (item.kind) {
    case BarHit::Kind::Header: return "header " + std::to_string(item.header);
    case BarHit::Kind::Button: return "entry " + std::to_string(item.header) + "." + std::to_string(item.button);
    default: return "nothing";
    }
}

// Three categories of named entries.
class BarKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<std::vector<const char *>> captions{
            {"Mail", "Maps"}, {"Notepad", "Calculator", "notes", "Nautilus"}, {"Terminal"}};
        for (std::size_t h = 0; h < captions.size(); ++h) {
            BarCategory &header = bar().AddHeader();
            header.Caption = QStringLiteral("Category %1").arg(h);
            for (const char *caption : captions[h]) {
                BarEntry &entry = header.AddButton();
                entry.Caption = QString::fromUtf8(caption);
                entry.Hint = ComposeEntryHint(QStringLiteral("/usr/bin/") + entry.Caption.toLower(),
                                              entry.Caption == QStringLiteral("Calculator") ? "--mode sci" : "");
                entry.OnClick = [this](BarEntry *sender) { clicked.push_back(sender->Caption.toStdString()); };
            }
        }
        bar().OnClick = [this] { ++barClicks; };
        bar().SetActiveHeader(1);
        view.window.activateWindow();
        (void)QTest::qWaitForWindowActive(&view.window);
        // The bar took the keyboard when the window showed, still empty.
        bar().clearFocus();
        bar().setFocus(Qt::TabFocusReason);
    }

    LauncherBar &bar() { return *view.bar; }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&bar(), key, modifiers);
    }
    std::string Focused() { return Describe(bar().FocusedItem()); }

    BarOnBackdrop view{QSize(158, 400)};
    std::vector<std::string> clicked;
    int barClicks = 0;
};

TEST_F(BarKeyboard, TheFirstFocusIsTheOpenCategorysFirstEntryAndTheKeysMoveIt)
{
    ASSERT_TRUE(bar().hasFocus());
    EXPECT_EQ(Focused(), "entry 1.0");
    const std::vector<std::pair<Qt::Key, std::string>> steps{
        {Qt::Key_Down, "entry 1.1"},  {Qt::Key_End, "entry 1.3"},  {Qt::Key_Down, "header 2"},
        {Qt::Key_Up, "entry 1.3"},    {Qt::Key_Home, "entry 1.0"}, {Qt::Key_Up, "header 1"},
        {Qt::Key_Right, "entry 2.0"}, {Qt::Key_Left, "entry 1.0"},
    };
    for (const auto &[key, expected] : steps) {
        Press(key);
        EXPECT_EQ(Focused(), expected) << QTest::toString(key);
    }
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(bar().ActiveHeader(), 2);
    EXPECT_EQ(Focused(), "entry 2.0");
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(bar().ActiveHeader(), 1);
    EXPECT_TRUE(clicked.empty()) << "moving launches nothing";
}

TEST_F(BarKeyboard, EnterAndSpaceDoWhatAClickDoes)
{
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Calculator", "Calculator"}));
    EXPECT_EQ(barClicks, 2) << "the bar's own click handler runs first, as for the pointer";

    Press(Qt::Key_Down, Qt::NoModifier); // entry 1.2
    Press(Qt::Key_End);
    Press(Qt::Key_Down); // header 2
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(bar().ActiveHeader(), 2) << "Enter on a header opens it";
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(BarKeyboard, TypingOpensTheFindAndEscapeComesBackToTheSameItem)
{
    Press(Qt::Key_Down);
    QTest::keyClicks(&bar(), QStringLiteral("n"));
    ASSERT_TRUE(bar().Finding());
    QTest::keyClick(bar().FindLine(), Qt::Key_Escape);
    EXPECT_FALSE(bar().Finding());
    EXPECT_TRUE(bar().hasFocus());
    EXPECT_EQ(Focused(), "entry 1.1");
    EXPECT_TRUE(clicked.empty());
}

// Catches context menu events that reach the window.
class ContextMenuCatcher : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            const auto *menu = static_cast<QContextMenuEvent *>(event);
            reason = menu->reason();
            at = menu->pos();
            ++count;
        }
        return false;
    }
    int count = 0;
    QContextMenuEvent::Reason reason = QContextMenuEvent::Other;
    QPoint at;
};

TEST_F(BarKeyboard, ShiftF10AndTheMenuKeyAskForTheContextMenuAtTheFocusedItem)
{
    ContextMenuCatcher catcher;
    view.window.installEventFilter(&catcher);
    Press(Qt::Key_Down);
    Press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(catcher.count, 1);
    EXPECT_EQ(catcher.reason, QContextMenuEvent::Keyboard);
    EXPECT_EQ(bar().HitTest(bar().mapFrom(&view.window, catcher.at)), (BarHit{BarHit::Kind::Button, 1, 1}));
    Press(Qt::Key_Menu);
    EXPECT_EQ(catcher.count, 2);
    Press(Qt::Key_F10);
    EXPECT_EQ(catcher.count, 2) << "F10 alone is not the menu key";
}

TEST_F(BarKeyboard, TheFocusedItemIsFramedDarkAndLightOnlyWhileTheBarHasTheKeyboard)
{
    Press(Qt::Key_Down);
    const QRect row = bar().ButtonRect(1, 1);
    QImage shot = view.Shot();
    EXPECT_EQ(shot.pixelColor(row.left() + 1, row.center().y()), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(row.left() + 2, row.center().y()), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(row.center().x(), row.top() + 1), QColor(Qt::black));

    // The pointer moving over the bar hides it (a click shows the look of
    // the selection alone), the next key shows it again.
    QTest::mouseMove(&bar(), bar().ButtonRect(1, 3).center());
    shot = view.Shot();
    EXPECT_NE(shot.pixelColor(row.left() + 1, row.center().y()), QColor(Qt::black));
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    EXPECT_EQ(view.Shot().pixelColor(row.left() + 1, row.center().y()), QColor(Qt::black));

    bar().clearFocus();
    shot = view.Shot();
    EXPECT_NE(shot.pixelColor(row.left() + 1, row.center().y()), QColor(Qt::black));
}

TEST_F(BarKeyboard, EnterInTheCaptionEditorFinishesTheEditingAndLaunchesNothing)
{
    QString renamed;
    bar().EditCaption(bar().FocusedItem(), QStringLiteral("Notepad"), [&](const QString &text) { renamed = text; });
    ASSERT_TRUE(bar().EditingCaption());
    QTest::keyClick(bar().CaptionEditor(), Qt::Key_End);
    QTest::keyClicks(bar().CaptionEditor(), QStringLiteral(" 2"));
    QTest::keyClick(bar().CaptionEditor(), Qt::Key_Return);
    EXPECT_EQ(renamed, QStringLiteral("Notepad 2"));
    EXPECT_TRUE(clicked.empty()) << "the Enter that ended the editing launched the entry";
    EXPECT_EQ(barClicks, 0);
}

TEST_F(BarKeyboard, AScrolledOutEntryComesIntoViewWhenFocused)
{
    BarCategory &many = bar().AddHeader();
    for (int i = 0; i < 60; ++i)
        many.AddButton().Caption = QStringLiteral("Item %1").arg(i);
    bar().SetFocusedItem(BarHit{BarHit::Kind::Button, 3, 59});
    EXPECT_EQ(bar().ActiveHeader(), 3);
    ASSERT_GT(bar().ScrollOffset(), 0);
    EXPECT_TRUE(bar().BodyRect().contains(bar().ButtonRect(3, 59)));
    Press(Qt::Key_Home);
    EXPECT_EQ(bar().ScrollOffset(), 0);
}

// ---- what a screen reader reads ---------------------------------------------------

TEST_F(BarKeyboard, ScreenReadersSeeAListOfCategoriesWithTheirStateAndEntryButtons)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&bar());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("启动栏"));
    ASSERT_EQ(list->childCount(), 3);

    QAccessibleInterface *closed = list->child(0);
    QAccessibleInterface *open = list->child(1);
    EXPECT_EQ(open->role(), QAccessible::ListItem);
    EXPECT_EQ(open->text(QAccessible::Name), QStringLiteral("Category 1"));
    EXPECT_TRUE(open->state().expandable);
    EXPECT_TRUE(open->state().expanded);
    EXPECT_TRUE(closed->state().collapsed);
    EXPECT_FALSE(closed->state().expanded);
    EXPECT_EQ(list->indexOfChild(open), 1);
    EXPECT_EQ(open->parent(), list);

    ASSERT_EQ(open->childCount(), 4);
    QAccessibleInterface *entry = open->child(1);
    EXPECT_EQ(entry->role(), QAccessible::Button);
    EXPECT_EQ(entry->text(QAccessible::Name), QStringLiteral("Calculator"));
    EXPECT_EQ(entry->text(QAccessible::Description), QStringLiteral("/usr/bin/calculator --mode sci"));
    EXPECT_EQ(open->child(0)->text(QAccessible::Description), QStringLiteral("/usr/bin/notepad"));
    EXPECT_EQ(entry->parent(), open);
    EXPECT_FALSE(entry->state().invisible);
    EXPECT_TRUE(closed->child(0)->state().invisible) << "entries of a closed category are not shown";
    EXPECT_EQ(entry->rect().center(), bar().mapToGlobal(bar().ButtonRect(1, 1).center()));
    EXPECT_EQ(open->indexOfChild(open->child(3)), 3);
    EXPECT_EQ(closed->indexOfChild(entry), -1);
    EXPECT_EQ(list->indexOfChild(entry), -1) << "an entry is no child of the list";
    EXPECT_EQ(open->childAt(entry->rect().center().x(), entry->rect().center().y()), entry);
    EXPECT_EQ(list->childAt(entry->rect().center().x(), entry->rect().center().y()), open);
    EXPECT_EQ(list->child(1), open) << "the same interface each time";

    // The keyboard's item is the focused child.
    Press(Qt::Key_Down);
    EXPECT_EQ(list->focusChild(), entry);
    EXPECT_TRUE(entry->state().focused);
    EXPECT_FALSE(open->child(0)->state().focused);

    // Pressing is a click.
    QAccessibleActionInterface *actions = entry->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked, std::vector<std::string>{"Calculator"});
    closed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(bar().ActiveHeader(), 0);
    EXPECT_TRUE(closed->state().expanded);
    EXPECT_TRUE(open->state().collapsed);
}

TEST_F(BarKeyboard, ARefilledBarGivesNewInterfacesAndTheOldOnesTurnInvalid)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&bar());
    QAccessibleInterface *oldFirst = list->child(0);
    QAccessibleInterface *oldEntry = list->child(1)->child(0);
    ASSERT_TRUE(oldEntry->isValid());
    const QAccessible::Id oldId = QAccessible::uniqueId(oldEntry);
    bar().Clear();
    EXPECT_FALSE(oldEntry->isValid()) << "still there until the reader asks again, but invalid";
    EXPECT_EQ(bar().FocusedItem().kind, BarHit::Kind::Nothing);
    BarCategory &header = bar().AddHeader();
    header.Caption = QStringLiteral("Fresh");
    header.AddButton().Caption = QStringLiteral("New entry");
    EXPECT_EQ(list->indexOfChild(oldFirst), -1) << "the old first category is not the new one";
    bar().SetActiveHeader(0);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Fresh"));
    EXPECT_EQ(list->child(0)->child(0)->text(QAccessible::Name), QStringLiteral("New entry"));
    EXPECT_EQ(QAccessible::accessibleInterface(oldId), nullptr) << "the interfaces of the removed items are gone";
}

} // namespace
} // namespace tavrin
