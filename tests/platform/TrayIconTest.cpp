#include "controls/TrayIcon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace tavrin {
namespace {

struct ClickCount {
    int clicks = 0;
    int doubleClicks = 0;

    void Attach(TrayClickSorter &sorter)
    {
        sorter.OnClick = [this] { ++clicks; };
        sorter.OnDblClick = [this] { ++doubleClicks; };
    }
};

TEST(TrayClickSorter, SingleClickWaitsForTheDoubleClickTime)
{
    TrayClickSorter sorter;
    ClickCount count;
    count.Attach(sorter);

    sorter.LeftPressed();
    EXPECT_EQ(count.clicks, 0);
    EXPECT_TRUE(sorter.ClickPending());
    EXPECT_EQ(sorter.WaitInterval(), QGuiApplication::styleHints()->mouseDoubleClickInterval());

    sorter.WaitOver();
    EXPECT_EQ(count.clicks, 1);
    EXPECT_EQ(count.doubleClicks, 0);
    EXPECT_FALSE(sorter.ClickPending());
}

TEST(TrayClickSorter, DoubleClickGivesNoSingleClick)
{
    TrayClickSorter sorter;
    ClickCount count;
    count.Attach(sorter);

    sorter.LeftPressed();
    sorter.DoubleClicked();
    EXPECT_EQ(count.doubleClicks, 1);
    EXPECT_FALSE(sorter.ClickPending());
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    EXPECT_EQ(count.clicks, 0);
}

TEST(TrayClickSorter, TheTimerReportsTheClick)
{
    TrayClickSorter sorter;
    ClickCount count;
    count.Attach(sorter);
    sorter.LeftPressed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return count.clicks == 1; }, 10000));
    EXPECT_EQ(count.doubleClicks, 0);
}

TEST(TrayClickSorter, WithoutDoubleClickHandlerAClickIsReportedAtOnce)
{
    TrayClickSorter sorter;
    int clicks = 0;
    sorter.OnClick = [&clicks] { ++clicks; };
    sorter.LeftPressed();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(sorter.ClickPending());
}

TEST(TrayIcon, IsShownFromCreationWithAPicture)
{
    TrayIcon tray;
    EXPECT_TRUE(tray.SystemTrayIcon().isVisible());
    EXPECT_FALSE(tray.Icon().isNull());
    const QImage placeholder = TrayIcon::DrawnPlaceholder().pixmap(32, 32).toImage();
    EXPECT_EQ(placeholder.size(), QSize(32, 32));
    EXPECT_EQ(placeholder.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(placeholder.pixelColor(16, 16).alpha(), 255);

    QPixmap red(16, 16);
    red.fill(Qt::red);
    tray.SetIcon(QIcon(red));
    EXPECT_EQ(tray.Icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    tray.SetHint(QStringLiteral("Tavrin 启动器"));
    EXPECT_EQ(tray.Hint(), QStringLiteral("Tavrin 启动器"));
    EXPECT_EQ(tray.SystemTrayIcon().toolTip(), QStringLiteral("Tavrin 启动器"));
}

// A program that shows its window first starts its icon later: nothing is
// asked of the desktop before Start(), and asking whether the tray is
// available starts it.
TEST(TrayIcon, BegunOnStartPutsNothingUpUntilStartedOrAsked)
{
    TrayIcon later(QIcon(), nullptr, TrayIcon::Begin::OnStart);
    later.SetHint(QStringLiteral("Tavrin"));
    EXPECT_FALSE(later.Started());
    EXPECT_FALSE(later.IconMade());
    const bool available = later.Available();
    EXPECT_TRUE(later.Started());
    EXPECT_EQ(later.IconMade(), available);
    EXPECT_EQ(later.SystemTrayIcon().toolTip(), QStringLiteral("Tavrin"));

    TrayIcon started(QIcon(), nullptr, TrayIcon::Begin::OnStart);
    started.Start();
    EXPECT_TRUE(started.Started());
    EXPECT_EQ(started.IconMade(), started.Available());

    TrayIcon now;
    EXPECT_TRUE(now.Started());
}

TEST(TrayIcon, APopupMenuMakerIsAskedOnceWhenTheMenuIsFirstNeeded)
{
    QMenu menu;
    int made = 0;
    TrayIcon tray(QIcon(), nullptr, TrayIcon::Begin::OnStart);
    tray.SetPopupMenuMaker([&] {
        ++made;
        return &menu;
    });
    tray.Start();
    // Only a StatusNotifier host needs the menu as soon as the icon is up.
    EXPECT_EQ(made, tray.UsesStatusNotifier() ? 1 : 0);
    EXPECT_EQ(tray.PopupMenu(), &menu);
    EXPECT_EQ(tray.PopupMenu(), &menu);
    EXPECT_EQ(made, 1);
}

TEST(TrayIcon, RightButtonOpensThePopupMenuAtThePointer)
{
    QMenu menu;
    menu.addAction(QStringLiteral("显示"));
    TrayIcon tray;
    tray.SetPopupMenu(&menu);
    EXPECT_EQ(tray.PopupMenu(), &menu);
    EXPECT_EQ(tray.SystemTrayIcon().contextMenu(), nullptr);

    QCursor::setPos(300, 200);
    emit tray.SystemTrayIcon().activated(QSystemTrayIcon::Context);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    tray.ShowMenuAt(QPoint(50, 60));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), QPoint(50, 60));
    menu.hide();
}

TEST(TrayIcon, LeftClicksAreSortedIntoClickAndDoubleClick)
{
    TrayIcon tray;
    int clicks = 0;
    int doubleClicks = 0;
    tray.OnClick = [&clicks] { ++clicks; };
    tray.OnDblClick = [&doubleClicks] { ++doubleClicks; };

    emit tray.SystemTrayIcon().activated(QSystemTrayIcon::Trigger);
    emit tray.SystemTrayIcon().activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(doubleClicks, 1);

    emit tray.SystemTrayIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }, 10000));
    EXPECT_EQ(doubleClicks, 1);
}

TEST(TrayIcon, MiddleButtonDoesNothing)
{
    QMenu menu;
    menu.addAction(QStringLiteral("显示"));
    TrayIcon tray;
    tray.SetPopupMenu(&menu);
    int clicks = 0;
    tray.OnClick = [&clicks] { ++clicks; };
    emit tray.SystemTrayIcon().activated(QSystemTrayIcon::MiddleClick);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace tavrin
