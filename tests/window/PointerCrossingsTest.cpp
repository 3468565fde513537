// Whether a pointer query over a window is believed: always on X11; through
// XWayland only between the window system's enter and leave events of the
// window's own QWindow, whatever Qt's widgets were told.

#include "PointerCrossings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace tavrin;

namespace {

void SendToWindow(QWidget &widget, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(widget.windowHandle(), &enter);
        return;
    }
    QEvent event(type);
    QCoreApplication::sendEvent(widget.windowHandle(), &event);
}

TEST(PointerCrossings, OnX11TheQueryAlwaysHolds)
{
    QWidget window;
    PointerCrossings crossings(false);
    crossings.Watch(window);
    EXPECT_TRUE(crossings.QueryHolds(window));
    window.createWinId();
    SendToWindow(window, QEvent::Leave);
    EXPECT_TRUE(crossings.QueryHolds(window));
}

TEST(PointerCrossings, ThroughXWaylandTheQueryHoldsFromAnEnterToTheNextLeaveOrHide)
{
    QWidget window;
    QWidget other;
    PointerCrossings crossings(true);
    crossings.Watch(window);
    crossings.Watch(other);
    EXPECT_FALSE(crossings.QueryHolds(window)) << "no enter yet";

    SendToWindow(window, QEvent::Enter);
    EXPECT_TRUE(crossings.QueryHolds(window));
    EXPECT_FALSE(crossings.QueryHolds(other)) << "each window has its own crossings";

    SendToWindow(window, QEvent::Leave);
    EXPECT_FALSE(crossings.QueryHolds(window)) << "left onto a native Wayland window: the query answers the past";

    SendToWindow(window, QEvent::Enter);
    SendToWindow(window, QEvent::Hide);
    EXPECT_FALSE(crossings.QueryHolds(window)) << "a hidden window is under no pointer";
}

TEST(PointerCrossings, TheEnterQtMakesUpForAWidgetIsNoCrossingOfItsWindow)
{
    // QWidget::underMouse also follows the enter Qt sends to a widget shown
    // where a (stale) pointer query puts the pointer; that enter goes to
    // the widget, not to its window.
    QWidget window;
    PointerCrossings crossings(true);
    crossings.Watch(window);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_FALSE(crossings.QueryHolds(window));
}

TEST(PointerCrossings, WhileOurPopupMenuHoldsThePointerTheQueryHolds)
{
    QWidget window;
    PointerCrossings crossings(true);
    crossings.Watch(window);
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
    EXPECT_TRUE(crossings.QueryHolds(window));
    menu.close();
    EXPECT_FALSE(crossings.QueryHolds(window));
}

} // namespace
