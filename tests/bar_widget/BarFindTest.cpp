// Find as you type over the bar: typing opens the find line, the matches
// of every category stand in place of the bar, the keys and a click start
// the chosen one, and Escape or an empty line brings the bar back as it
// was. Text committed by an input method finds as typed text does.

#include "bar/EntryHint.h"
#include "launcherbar/FindMatchList.h"
#include "launcherbar/LauncherBar.h"
#include "tests/bar_widget/BarTestSupport.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

using test::BarOnBackdrop;

struct Category {
    const char *caption;
    std::vector<const char *> entries;
};

const std::vector<Category> Entries{
    {"聊天", {"微信", "QQ", "Notes"}},
    {"音乐", {"网易云音乐", "QQ音乐"}},
    {"工具", {"Notepad", "Calculator", "银行", "行走"}},
};

class BarFind : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fill(Entries);
        bar().SetActiveHeader(2);
        view.window.activateWindow();
        (void)QTest::qWaitForWindowActive(&view.window);
        bar().setFocus(Qt::TabFocusReason);
    }

    void Fill(const std::vector<Category> &categories)
    {
        for (const Category &category : categories) {
            BarCategory &header = bar().AddHeader();
            header.Caption = QStringLiteral(" ") + QString::fromUtf8(category.caption);
            for (const char *caption : category.entries) {
                BarEntry &entry = header.AddButton();
                entry.Caption = QStringLiteral(" ") + QString::fromUtf8(caption);
                entry.Hint = ComposeEntryHint(QStringLiteral("/opt/") + QString::fromUtf8(caption), QString());
                entry.OnClick = [this](BarEntry *sender) {
                    started.push_back(sender->Caption.trimmed().toStdString());
                };
            }
        }
    }

    LauncherBar &bar() { return *view.bar; }
    FindMatchList *List() const { return view.bar->findChild<FindMatchList *>(); }
    QWidget *Keyboard() const { return QApplication::focusWidget(); }

    // The captions of the matches, best first.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> captions;
        FindMatchList *list = List();
        if (list == nullptr || !list->isVisible())
            return captions;
        for (int row = 0; row < list->MatchCount(); ++row) {
            const FoundEntry found = list->Match(row);
            captions.push_back(view.bar->Header(found.header).Button(found.button).Caption.trimmed().toStdString());
        }
        return captions;
    }

    void Type(const char *text) { QTest::keyClicks(Keyboard(), QString::fromUtf8(text)); }
    void Press(Qt::Key key) { QTest::keyClick(Keyboard(), key); }

    BarOnBackdrop view{QSize(158, 400)};
    std::vector<std::string> started;
};

using Captions = std::vector<std::string>;

TEST_F(BarFind, TypingOpensTheFindOverEveryCategoryAndEnterStartsTheBest)
{
    bar().ScrollByRows(1);
    const int scroll = bar().ScrollOffset();
    Type("q");
    ASSERT_TRUE(bar().Finding());
    ASSERT_NE(bar().FindLine(), nullptr);
    EXPECT_EQ(Keyboard(), bar().FindLine());
    EXPECT_EQ(bar().FindLine()->text(), QStringLiteral("q"));
    EXPECT_EQ(Shown(), (Captions{"QQ", "QQ音乐"}));
    Type("q");
    EXPECT_EQ(Shown(), (Captions{"QQ", "QQ音乐"})) << "the exact caption first";
    Type("yy");
    EXPECT_EQ(Shown(), (Captions{"QQ音乐"})) << "each key narrows";
    Press(Qt::Key_Return);
    EXPECT_EQ(started, (Captions{"QQ音乐"}));
    EXPECT_FALSE(bar().Finding());
    EXPECT_EQ(bar().ActiveHeader(), 2) << "the bar as it was";
    EXPECT_EQ(bar().ScrollOffset(), scroll);
    EXPECT_EQ(Keyboard(), &bar());
}

TEST_F(BarFind, PinyinInitialsAndEveryReadingOfAPolyphone)
{
    const std::vector<std::pair<const char *, Captions>> cases{
        {"weixin", {"微信"}},  {"wx", {"微信"}},      {"wxin", {"微信"}},       {"wyy", {"网易云音乐"}},
        {"yinhang", {"银行"}}, {"xingzou", {"行走"}}, {"calc", {"Calculator"}}, {"zzz", {}},
    };
    for (const auto &[query, expected] : cases) {
        bar().StartFind(QString::fromUtf8(query));
        EXPECT_EQ(Shown(), expected) << query;
        bar().EndFind();
    }
}

TEST_F(BarFind, TheArrowsMoveThroughTheMatchesAndTypingGoesOnInTheLine)
{
    Type("no");
    ASSERT_EQ(Shown().size(), 2u); // Notes, Notepad
    const Captions order = Shown();
    Press(Qt::Key_Down);
    EXPECT_EQ(Keyboard(), List());
    EXPECT_EQ(List()->CurrentRow(), 1);
    Press(Qt::Key_Up);
    EXPECT_EQ(List()->CurrentRow(), 0);
    Press(Qt::Key_Up);
    EXPECT_EQ(Keyboard(), bar().FindLine()) << "up from the first match: the line";
    Press(Qt::Key_Down);
    Type("t");
    EXPECT_EQ(Keyboard(), bar().FindLine());
    EXPECT_EQ(bar().FindLine()->text(), QStringLiteral("not"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(started, (Captions{order[1]}));
}

TEST_F(BarFind, EscapeOrAnEmptyLineBringsTheBarBack)
{
    bar().SetActiveHeader(1);
    Type("we");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(bar().Finding());
    EXPECT_EQ(bar().ActiveHeader(), 1);
    EXPECT_EQ(Keyboard(), &bar());
    Type("w");
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape); // from the list too
    EXPECT_FALSE(bar().Finding());
    Type("w");
    Press(Qt::Key_Backspace);
    EXPECT_FALSE(bar().Finding());
    EXPECT_TRUE(started.empty());
    // A new find starts empty.
    Type("q");
    EXPECT_EQ(bar().FindLine()->text(), QStringLiteral("q"));
}

TEST_F(BarFind, AClickOnAMatchStartsIt)
{
    Type("qq");
    FindMatchList *list = List();
    ASSERT_NE(list, nullptr);
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(started, (Captions{"QQ音乐"}));
    EXPECT_FALSE(bar().Finding());
}

TEST_F(BarFind, AnInputMethodsTextFindsAsTypedTextDoes)
{
    QInputMethodEvent composing(QStringLiteral("wei"), {});
    QCoreApplication::sendEvent(&bar(), &composing);
    ASSERT_TRUE(bar().Finding()) << "composing opens the find line, which shows it";
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("微"));
    QCoreApplication::sendEvent(Keyboard(), &committed);
    EXPECT_EQ(bar().FindLine()->text(), QStringLiteral("微"));
    EXPECT_EQ(Shown(), (Captions{"微信"}));
}

TEST_F(BarFind, TheMatchesFollowTheBarWhenItIsFilledAnew)
{
    Type("calc");
    EXPECT_EQ(Shown(), (Captions{"Calculator"}));
    bar().Clear();
    Fill({{"工具", {"Calendar", "Calc"}}});
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar().Finding());
    EXPECT_EQ(Shown(), (Captions{"Calc"}));
    Press(Qt::Key_Return);
    EXPECT_EQ(started, (Captions{"Calc"}));
}

TEST_F(BarFind, EntriesStartedOftenLatelyComeFirstAmongEquals)
{
    bar().LaunchScores = [] { return QHash<QString, double>{{QStringLiteral("/opt/Notepad|"), 3.0}}; };
    Type("note");
    EXPECT_EQ(Shown(), (Captions{"Notepad", "Notes"}));
    bar().EndFind();
    bar().LaunchScores = [] { return QHash<QString, double>{{QStringLiteral("/opt/Notes|"), 3.0}}; };
    Type("note");
    EXPECT_EQ(Shown(), (Captions{"Notes", "Notepad"}));
}

TEST_F(BarFind, ReadersSeeTheLineItsCountAndAListOfNamedMatches)
{
    Type("qq");
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(bar().FindLine());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::EditableText);
    EXPECT_FALSE(line->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(line->text(QAccessible::Value), QStringLiteral("qq"));
    EXPECT_TRUE(line->text(QAccessible::Description).contains(u'2'))
        << line->text(QAccessible::Description).toStdString();
    // Readers reach the find from the bar, as its last child.
    QAccessibleInterface *barFace = QAccessible::queryAccessibleInterface(&bar());
    ASSERT_NE(barFace, nullptr);
    ASSERT_EQ(barFace->childCount(), bar().HeaderCount() + 1);
    QAccessibleInterface *find = barFace->child(bar().HeaderCount());
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->object(), bar().FindPanel());
    EXPECT_EQ(barFace->indexOfChild(find), bar().HeaderCount());
    EXPECT_EQ(line->parent()->object(), bar().FindPanel());
    EXPECT_EQ(barFace->focusChild(), line);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(List());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("QQ"));
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("QQ音乐"));
    EXPECT_TRUE(list->child(1)->text(QAccessible::Description).contains(QStringLiteral("/opt/QQ音乐")));
    EXPECT_TRUE(list->child(1)->text(QAccessible::Description).contains(QStringLiteral("音乐")));
    Type("x");
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_FALSE(line->text(QAccessible::Description).contains(u'2'));
    bar().EndFind();
    EXPECT_EQ(barFace->childCount(), bar().HeaderCount());
}

TEST_F(BarFind, TheFindCoversTheBarWhenTheBarChangesSize)
{
    Type("q");
    ASSERT_TRUE(bar().FindPanel() != nullptr);
    view.window.resize(200, 500);
    bar().setGeometry(0, 0, 200, 500);
    EXPECT_EQ(bar().FindPanel()->geometry(), bar().rect());
    EXPECT_EQ(List()->geometry().bottom(), 500 - 1 - bar().Border().Bottom);
    EXPECT_EQ(bar().FindLine()->width(), 200 - bar().Border().Left - bar().Border().Right);
}

TEST_F(BarFind, TheLineWearsTheHeadersLookAndTheBarBeneathIsNotPainted)
{
    Type("qq");
    const QImage shot = view.Shot();
    const QRect line = bar().FindLine()->geometry();
    EXPECT_FALSE(test::AreaHasColor(shot, line.adjusted(2, 2, -2, -2), test::Backdrop))
        << "the line is filled with the header picture";
    // Below the two matches nothing is painted: what lies beneath shows.
    const QRect below(10, 380, 100, 10);
    for (int y = below.top(); y <= below.bottom(); ++y)
        ASSERT_EQ(shot.pixelColor(20, y).rgb(), test::Backdrop.rgb()) << y;
}

} // namespace
} // namespace tavrin
