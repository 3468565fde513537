// The dialog that picks installed applications to add: the groups as
// given, applications already added greyed out and never chosen, the
// search, the category checkboxes and what Chosen() hands back.

#include "controls/ImportApplicationsDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

// Failures show the texts, not their code units.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tavrin {
namespace {

InstalledApplication App(const char *name, const char *fileName, QStringList otherNames = {})
{
    return {QString::fromUtf8(name),
            QStringLiteral("/usr/share/applications/") + QString::fromUtf8(fileName),
            {},
            std::move(otherNames)};
}

// 工具 mixes new and added applications, 网络 has only new ones, 其他 only
// added ones.
std::vector<CategoryGroup> Groups()
{
    return {
        {QStringLiteral("工具"),
         {App("Calculator", "calc.desktop"), App("gedit", "gedit.desktop"),
          App("Terminal", "term.desktop", {"Shell", "xterm"})}},
        {QStringLiteral("网络"), {App("Firefox", "firefox.desktop"), App("Thunderbird", "mail.desktop")}},
        {QStringLiteral("其他"), {App("Old Tool", "old.desktop")}},
    };
}

bool IsPresent(const QString &desktopFile)
{
    return desktopFile.endsWith(QStringLiteral("/gedit.desktop"))
           || desktopFile.endsWith(QStringLiteral("/old.desktop"));
}

QString Mark(const QTreeWidgetItem *item)
{
    QString mark;
    if (item->data(0, Qt::CheckStateRole).isValid()) {
        switch (item->checkState(0)) {
        case Qt::Checked: mark = QStringLiteral(" [x]"); break;
        case Qt::PartiallyChecked: mark = QStringLiteral(" [-]"); break;
        case Qt::Unchecked: mark = QStringLiteral(" [ ]"); break;
        }
    }
    if (!(item->flags() & Qt::ItemIsEnabled))
        mark += QStringLiteral(" disabled");
    return mark;
}

// The items the tree shows, one line each, applications indented, with
// their checkboxes.
QString Shown(const QTreeWidget *tree)
{
    QStringList lines;
    for (int c = 0; c < tree->topLevelItemCount(); ++c) {
        const QTreeWidgetItem *category = tree->topLevelItem(c);
        if (category->isHidden())
            continue;
        lines << category->text(0) + Mark(category);
        for (int a = 0; a < category->childCount(); ++a) {
            const QTreeWidgetItem *application = category->child(a);
            if (!application->isHidden())
                lines << QStringLiteral("  ") + application->text(0) + Mark(application);
        }
    }
    return lines.join(u'\n');
}

// "工具: Calculator, Terminal; 网络: Firefox"
QString Describe(const std::vector<CategoryGroup> &groups)
{
    QStringList described;
    for (const CategoryGroup &group : groups) {
        QStringList names;
        for (const InstalledApplication &application : group.applications)
            names << application.name;
        described << group.name + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    return described.join(QStringLiteral("; "));
}

QTreeWidgetItem *Find(const QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.front() : nullptr;
}

class ImportApplicationsDialogTest : public ::testing::Test {
protected:
    ImportApplicationsDialog dialog_{Groups(), IsPresent};
    QTreeWidget *tree_ = dialog_.Tree();

    void Check(const char *text, Qt::CheckState state)
    {
        QTreeWidgetItem *item = Find(tree_, QString::fromUtf8(text));
        ASSERT_NE(item, nullptr) << text;
        item->setCheckState(0, state);
    }
};

TEST_F(ImportApplicationsDialogTest, ShowsTheGroupsAsGivenWithAddedApplicationsGreyedOut)
{
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("导入应用程序"));
    EXPECT_EQ(dialog_.SearchField()->placeholderText(), QStringLiteral("搜索"));
    EXPECT_EQ(dialog_.AddButton()->text(), QStringLiteral("添加"));
    EXPECT_FALSE(dialog_.SearchField()->accessibleName().isEmpty());
    EXPECT_FALSE(tree_->accessibleName().isEmpty());

    EXPECT_EQ(Shown(tree_), QStringLiteral("工具 [ ]\n"
                                           "  Calculator [ ]\n"
                                           "  gedit（已添加） [x] disabled\n"
                                           "  Terminal [ ]\n"
                                           "网络 [ ]\n"
                                           "  Firefox [ ]\n"
                                           "  Thunderbird [ ]\n"
                                           "其他\n"
                                           "  Old Tool（已添加） [x] disabled"));
    EXPECT_TRUE(Describe(dialog_.Chosen()).isEmpty());
    EXPECT_FALSE(dialog_.AddButton()->isEnabled());
}

TEST_F(ImportApplicationsDialogTest, ACategoryChecksItsNewApplicationsAndFollowsThem)
{
    Check("工具", Qt::Checked);
    EXPECT_EQ(Describe(dialog_.Chosen()), QStringLiteral("工具: Calculator, Terminal"));
    EXPECT_TRUE(dialog_.AddButton()->isEnabled());

    Check("Terminal", Qt::Unchecked);
    EXPECT_EQ(Mark(Find(tree_, QStringLiteral("工具"))), QStringLiteral(" [-]"));
    Check("Calculator", Qt::Unchecked);
    EXPECT_EQ(Mark(Find(tree_, QStringLiteral("工具"))), QStringLiteral(" [ ]"));
    EXPECT_FALSE(dialog_.AddButton()->isEnabled());

    // Checking every application checks the category; unchecking it clears them.
    Check("Firefox", Qt::Checked);
    EXPECT_EQ(Mark(Find(tree_, QStringLiteral("网络"))), QStringLiteral(" [-]"));
    Check("Thunderbird", Qt::Checked);
    EXPECT_EQ(Mark(Find(tree_, QStringLiteral("网络"))), QStringLiteral(" [x]"));
    Check("网络", Qt::Unchecked);
    EXPECT_TRUE(Describe(dialog_.Chosen()).isEmpty());
    EXPECT_FALSE(dialog_.AddButton()->isEnabled());
}

// Grouped in the given order of groups and applications, whatever the
// order of checking, and without the groups that have none chosen.
TEST_F(ImportApplicationsDialogTest, ChosenKeepsTheGivenGrouping)
{
    Check("Thunderbird", Qt::Checked);
    Check("Terminal", Qt::Checked);
    Check("Calculator", Qt::Checked);
    EXPECT_EQ(Describe(dialog_.Chosen()), QStringLiteral("工具: Calculator, Terminal; 网络: Thunderbird"));

    const std::vector<CategoryGroup> chosen = dialog_.Chosen();
    EXPECT_EQ(chosen.at(0).applications.at(1).desktopFile, QStringLiteral("/usr/share/applications/term.desktop"));
}

TEST_F(ImportApplicationsDialogTest, SearchShowsMatchingNamesAndHidesEmptyCategories)
{
    struct Case {
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {"IR", "网络 [ ]\n  Firefox [ ]\n  Thunderbird [ ]"},
        {" term ", "工具 [ ]\n  Terminal [ ]"},
        {"SHELL", "工具 [ ]\n  Terminal [ ]"}, // one of its other names
        // 工具 stays for an application already added.
        {"d", "工具 [ ]\n  gedit（已添加） [x] disabled\n"
              "网络 [ ]\n  Thunderbird [ ]\n"
              "其他\n  Old Tool（已添加） [x] disabled"},
        {"nothing like it", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        dialog_.SearchField()->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(Shown(tree_), QString::fromUtf8(c.shown));
    }
    dialog_.SearchField()->clear();
    EXPECT_EQ(tree_->topLevelItemCount(), 3);
    EXPECT_EQ(Shown(tree_).count(u'\n'), 8) << "clearing the search shows everything again";
}

// While searching, a category's checkbox stands for the applications shown:
// it checks only them, and those hidden keep their state and stay chosen.
TEST_F(ImportApplicationsDialogTest, ACategoryChecksOnlyTheApplicationsTheSearchShows)
{
    Check("Calculator", Qt::Checked);
    dialog_.SearchField()->setText(QStringLiteral("term"));
    EXPECT_EQ(Shown(tree_), QStringLiteral("工具 [ ]\n  Terminal [ ]"));

    Check("工具", Qt::Checked);
    EXPECT_EQ(Shown(tree_), QStringLiteral("工具 [x]\n  Terminal [x]"));
    Check("工具", Qt::Unchecked);
    dialog_.SearchField()->clear();
    EXPECT_EQ(Describe(dialog_.Chosen()), QStringLiteral("工具: Calculator"));
    EXPECT_EQ(Mark(Find(tree_, QStringLiteral("工具"))), QStringLiteral(" [-]"));

    dialog_.SearchField()->setText(QStringLiteral("term"));
    Check("工具", Qt::Checked);
    dialog_.SearchField()->setText(QStringLiteral("fire"));
    EXPECT_EQ(Describe(dialog_.Chosen()), QStringLiteral("工具: Calculator, Terminal"));
    EXPECT_TRUE(dialog_.AddButton()->isEnabled()) << "the chosen applications are only hidden";
}

// The search field has the keyboard first; Tab goes on to the tree and then
// to the buttons; Space checks the current item.
TEST_F(ImportApplicationsDialogTest, IsUsableFromTheKeyboard)
{
    dialog_.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog_.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), dialog_.SearchField());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tree_);

    tree_->setCurrentItem(Find(tree_, QStringLiteral("网络")));
    QTest::keyClick(tree_, Qt::Key_Space);
    EXPECT_EQ(Describe(dialog_.Chosen()), QStringLiteral("网络: Firefox, Thunderbird"));
    tree_->setCurrentItem(Find(tree_, QStringLiteral("Firefox")));
    QTest::keyClick(tree_, Qt::Key_Space);
    EXPECT_EQ(Describe(dialog_.Chosen()), QStringLiteral("网络: Thunderbird"));

    // Searching makes the first match current: Tab and Space pick it.
    QTest::keyClick(tree_, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), dialog_.SearchField());
    QTest::keyClicks(dialog_.SearchField(), QStringLiteral("calc"));
    QTest::keyClick(dialog_.SearchField(), Qt::Key_Tab);
    QTest::keyClick(tree_, Qt::Key_Space);
    EXPECT_EQ(Describe(dialog_.Chosen()), QStringLiteral("工具: Calculator; 网络: Thunderbird"));

    QTest::keyClick(tree_, Qt::Key_Tab);
    EXPECT_TRUE(qobject_cast<QPushButton *>(QApplication::focusWidget()) != nullptr)
        << "after the tree comes a button, not " << QApplication::focusWidget()->metaObject()->className();
}

} // namespace
} // namespace tavrin
