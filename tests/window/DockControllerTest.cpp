// The dock controller over a desktop made of plain values: which questions
// a tick asks, which moves it makes and what it does with the hide timer.

#include "DockController.h"
#include "DockDesktop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <vector>

namespace tavrin {
namespace {

class FakeDesktop : public DockDesktop {
public:
    QPoint position;
    QSize size{174, 673};
    std::vector<QRect> monitors{QRect(0, 0, 1920, 1080)};
    bool pointerOver = false;
    mutable int pointerQuestions = 0;
    std::vector<QPoint> moves;

    QPoint WindowPosition() const override { return position; }
    QSize WindowSize() const override { return size; }
    std::vector<QRect> Monitors() const override { return monitors; }
    QRect PrimaryMonitor() const override { return monitors.front(); }
    bool PointerOverWindow() const override
    {
        ++pointerQuestions;
        return pointerOver;
    }
    void MoveWindowTo(QPoint topLeft) override
    {
        moves.push_back(topLeft);
        position = topLeft;
    }
};

TEST(DockController, AFloatingWindowIsNeitherAskedAboutNorMoved)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 300);
    DockController dock(desktop);
    dock.OnHoverTick();
    dock.OnHideTick();
    EXPECT_EQ(desktop.pointerQuestions, 0);
    EXPECT_TRUE(desktop.moves.empty());
    EXPECT_FALSE(dock.HideTimerActive());
}

TEST(DockController, ADockedWindowHidesOnceThePointerLeavesAndComesBackWhenItReturns)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 0);
    DockController dock(desktop);
    // Two exact intervals: the hide comes 100 to 200 ms after the leave.
    for (const char *name : {"hoverTimer", "hideTimer"}) {
        const auto *timer = dock.findChild<QTimer *>(QString::fromLatin1(name));
        ASSERT_NE(timer, nullptr) << name;
        EXPECT_EQ(timer->interval(), 100) << name;
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer) << name;
    }

    dock.OnHoverTick();
    EXPECT_EQ(desktop.pointerQuestions, 1);
    EXPECT_TRUE(dock.HideTimerActive()) << "the pointer is away: the hide timer runs";
    EXPECT_TRUE(desktop.moves.empty()) << "no move before the hide tick";

    dock.OnHideTick();
    ASSERT_EQ(desktop.moves, (std::vector<QPoint>{QPoint(800, 3 - 673)}));
    dock.OnHideTick();
    EXPECT_EQ(desktop.moves.size(), 1u) << "a window already in its place is not moved again";

    desktop.pointerOver = true;
    dock.OnHoverTick();
    EXPECT_EQ(desktop.position, QPoint(800, 0));
    EXPECT_FALSE(dock.HideTimerActive());
}

// The window's owner looks at what came into view then (the entries'
// targets): told for every way out of the hidden place, and for no other move.
TEST(DockController, SaysWhenAMoveTakesTheWindowOutOfItsHiddenPlace)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 0);
    DockController dock(desktop);
    int cameOut = 0;
    dock.OnCameOutOfHiding = [&] { ++cameOut; };

    dock.OnHoverTick();
    dock.OnHideTick();
    ASSERT_EQ(desktop.position, QPoint(800, 3 - 673));
    dock.OnHoverTick();
    EXPECT_EQ(cameOut, 0) << "hidden, the pointer away";
    desktop.pointerOver = true;
    dock.OnHoverTick();
    ASSERT_EQ(desktop.position, QPoint(800, 0));
    EXPECT_EQ(cameOut, 1) << "the pointer brought it out";
    dock.OnHoverTick();
    EXPECT_EQ(cameOut, 1) << "already in view";

    desktop.pointerOver = false;
    dock.HideCommand();
    ASSERT_EQ(desktop.position, QPoint(800, 3 - 673));
    dock.ShowCommand();
    EXPECT_EQ(cameOut, 2) << "the tray's Show";
    dock.ShowCommand();
    EXPECT_EQ(cameOut, 2) << "in view already";
    desktop.position = QPoint(1920 - 4, 300);
    dock.BringCommand();
    ASSERT_EQ(desktop.position, QPoint(1920 - 174, 300));
    EXPECT_EQ(cameOut, 3) << "the shortcut, from the right edge";

    desktop.position = QPoint(800, 3000);
    dock.MonitorsChanged();
    ASSERT_NE(desktop.position, QPoint(800, 3000));
    EXPECT_EQ(cameOut, 3) << "brought back onto a monitor, not out of hiding";
}

TEST(DockController, TheShowCommandBringsAWindowHiddenAtTheTopIntoViewAndStopsBothTimers)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 0);
    DockController dock(desktop);
    dock.ResumeDocking();
    dock.OnHoverTick();
    dock.OnHideTick();
    ASSERT_EQ(desktop.position, QPoint(800, 3 - 673));
    ASSERT_TRUE(dock.HideTimerActive());
    dock.ShowCommand();
    EXPECT_EQ(desktop.position, QPoint(800, 2)) << "a window above the screen comes to Top 2";
    EXPECT_FALSE(dock.HoverTimerActive());
    EXPECT_FALSE(dock.HideTimerActive());
    dock.WindowMoved(); // the move into view
    EXPECT_FALSE(dock.HoverTimerActive()) << "held until the pointer comes by";
    dock.ResumeDocking();
    EXPECT_TRUE(dock.HoverTimerActive());
}

// The shortcut's way in: a window hidden at an edge comes to its docked
// place there (the tray's Show would leave it 20 pixels short of the right
// edge, floating), the ticks wait for the pointer so that it does not hide
// again at once, and the way back sends it to the hidden place it came
// from.
TEST(DockController, TheBringCommandDocksAWindowHiddenAtAnEdgeAndHoldsTheTicks)
{
    struct Case {
        const char *what;
        std::vector<QRect> monitors;
        QPoint hidden;
        QPoint docked;
    };
    const std::vector<Case> cases{
        {"at the top", {QRect(0, 0, 1920, 1080)}, QPoint(800, 3 - 673), QPoint(800, 0)},
        {"at the right", {QRect(0, 0, 1920, 1080)}, QPoint(1920 - 4, 300), QPoint(1920 - 174, 300)},
        {"at the right of the second monitor",
         {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)},
         QPoint(3840 - 4, 300),
         QPoint(3840 - 174, 300)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop desktop;
        desktop.monitors = c.monitors;
        desktop.position = c.hidden;
        DockController dock(desktop);
        dock.ResumeDocking();
        dock.BringCommand();
        EXPECT_EQ(desktop.position, c.docked);
        dock.WindowMoved(); // the move into view
        EXPECT_FALSE(dock.HoverTimerActive()) << "held until the pointer comes by";
        EXPECT_FALSE(dock.HideTimerActive());
        dock.HideCommand();
        EXPECT_EQ(desktop.position, c.hidden) << "the way back";
        EXPECT_TRUE(dock.HoverTimerActive());
    }
}

// Idle costs nothing: a floating window stops the ticks (the window resumes
// them when it moves), a hidden one keeps only the hover timer's look at
// the pointer.
TEST(DockController, TicksRestWhileThereIsNothingToDo)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 300);
    DockController dock(desktop);
    dock.ResumeDocking();
    dock.OnHoverTick();
    EXPECT_FALSE(dock.HoverTimerActive()) << "floating";

    desktop.position = QPoint(800, 0); // moved to the top edge
    dock.WindowMoved();
    dock.OnHoverTick();
    EXPECT_TRUE(dock.HoverTimerActive());
    EXPECT_TRUE(dock.HideTimerActive());
    dock.OnHideTick();
    EXPECT_EQ(desktop.position, QPoint(800, 3 - 673));
    EXPECT_TRUE(dock.HideTimerActive()) << "stops at its next tick";
    dock.OnHideTick();
    EXPECT_FALSE(dock.HideTimerActive()) << "hidden: nothing left to hide";
    dock.OnHoverTick();
    EXPECT_FALSE(dock.HoverTimerActive()) << "hidden, the pointer away: waiting for it to enter the strip";
    EXPECT_FALSE(dock.HideTimerActive()) << "not started again for a hidden window";
    EXPECT_EQ(desktop.moves.size(), 1u);

    desktop.pointerOver = true;
    dock.ResumeDocking(); // the pointer entered the window's strip
    EXPECT_TRUE(dock.HoverTimerActive());
    QCoreApplication::processEvents(); // the first look comes at once
    EXPECT_EQ(desktop.position, QPoint(800, 0));
    desktop.pointerOver = false;
    dock.OnHoverTick();
    EXPECT_TRUE(dock.HideTimerActive()) << "in view again and the pointer gone";
}

TEST(DockController, ALeaveToldAtOnceStartsTheHideDelayWithoutWaitingForATick)
{
    FakeDesktop desktop;
    desktop.position = QPoint(1920 - 174, 300); // docked at the right edge
    desktop.pointerOver = true;
    DockController dock(desktop);
    dock.PointerLeft();
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.pointerQuestions, 0) << "resting ticks are not woken by a leave";

    dock.ResumeDocking();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dock.HideTimerActive()) << "the pointer is over the window";
    const int questions = desktop.pointerQuestions;
    desktop.pointerOver = false;
    dock.PointerLeft();
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.pointerQuestions, questions + 1) << "a look at once";
    EXPECT_TRUE(dock.HideTimerActive()) << "the hide delay runs from the leave";
    EXPECT_TRUE(dock.HoverTimerActive());
    EXPECT_TRUE(desktop.moves.empty()) << "the hide itself waits for the hide tick";
}

TEST(DockController, TheShowCommandBringsAWindowFarOffTheScreenWhollyBack)
{
    FakeDesktop desktop;
    desktop.position = QPoint(-32767, 300);
    DockController dock(desktop);
    dock.ShowCommand();
    EXPECT_EQ(desktop.position, QPoint(0, 300));
}

TEST(DockController, AWindowLeftOffEveryMonitorComesOntoARemainingOne)
{
    FakeDesktop desktop;
    desktop.monitors = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    desktop.position = QPoint(3840 - 4, 300); // hidden at the second one's right edge
    DockController dock(desktop);
    dock.MonitorsChanged();
    EXPECT_TRUE(desktop.moves.empty()) << "both monitors there: it stays hidden";

    desktop.monitors.pop_back();
    dock.MonitorsChanged();
    EXPECT_EQ(desktop.position, QPoint(1920 - 174 - 20, 300));
    EXPECT_TRUE(dock.HoverTimerActive()) << "the ticks look at its new place";

    desktop.position = QPoint(1900, 300); // partly on the first: reachable, left alone
    desktop.moves.clear();
    dock.MonitorsChanged();
    EXPECT_TRUE(desktop.moves.empty());
}

// A new scale (or resolution) of the monitor: a window hidden at its right
// edge stays hidden there, where the Show command's place would leave it
// floating 20 pixels short of the edge; one hidden at the top stays hidden
// at the top.
TEST(DockController, AWindowDockedAtAMonitorThatChangesSizeStaysAtItsEdge)
{
    FakeDesktop desktop;
    desktop.position = QPoint(1920 - 4, 300);
    DockController dock(desktop);
    dock.OnHoverTick();
    desktop.monitors = {QRect(0, 0, 960, 540)};
    dock.MonitorsChanged();
    EXPECT_EQ(desktop.position, QPoint(960 - 4, 0)) << "hidden at the right, its top brought onto the smaller monitor";
    EXPECT_TRUE(dock.HoverTimerActive());

    desktop.monitors = {QRect(0, 0, 1920, 1080)};
    desktop.position = QPoint(1800, 3 - 673);
    dock.OnHoverTick();
    desktop.monitors = {QRect(0, 0, 960, 540)};
    dock.MonitorsChanged();
    EXPECT_EQ(desktop.position, QPoint(960 - 174, 3 - 673)) << "hidden at the top, brought within the smaller width";
}

TEST(DockController, TicksRunThroughTheGuard)
{
    FakeDesktop desktop;
    DockController dock(desktop);
    int guarded = 0;
    dock.Guard = [&](const std::function<void()> &tick) {
        ++guarded;
        tick();
    };
    dock.ResumeDocking();
    QEventLoop loop;
    QTimer::singleShot(3 * DockController::TickMs, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GE(guarded, 1);
}

// The shortcut's way back: at once to the hidden place of the edge the
// window is docked at, and the ticks run again so the pointer can bring it
// back.
TEST(DockController, TheHideCommandSendsADockedWindowToItsHiddenPlaceAtOnce)
{
    struct Case {
        const char *what;
        QPoint shown;
        QPoint hidden;
    };
    const std::vector<Case> cases{
        {"brought to Top 2 by the Show command", QPoint(800, 2), QPoint(800, 3 - 673)},
        {"in view at the top", QPoint(800, 0), QPoint(800, 3 - 673)},
        {"at the top, past the right edge", QPoint(1800, 0), QPoint(1920 - 174, 3 - 673)},
        {"at the right edge", QPoint(1920 - 174, 300), QPoint(1920 - 4, 300)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop desktop;
        desktop.position = c.shown;
        DockController dock(desktop);
        dock.ShowCommand();
        ASSERT_FALSE(dock.HoverTimerActive());
        dock.HideCommand();
        EXPECT_EQ(desktop.position, c.hidden);
        EXPECT_TRUE(dock.HoverTimerActive()) << "no longer held by the Show command";
        EXPECT_FALSE(dock.HideTimerActive());
        desktop.pointerOver = true;
        dock.OnHoverTick();
        EXPECT_TRUE(desktop.position.y() >= 0 && desktop.position.x() <= 1920 - 174)
            << "the pointer on the strip brings it back";
    }
}

// A tick of each timer that runs, as the event loop gives them.
void TickRunningTimers(DockController &dock)
{
    if (dock.HoverTimerActive())
        dock.OnHoverTick();
    if (dock.HideTimerActive())
        dock.OnHideTick();
}

// Another program's drag holds the pointer: the window learns of it only
// from the drag's enter, leave and drop, and a look at the pointer may find
// the drag's picture in the way. The drag touches the window as the
// pointer does, at both edges.
TEST(DockController, ADragOverAHiddenWindowBringsItOutHoldsItAndLetsItHideOnceItLeavesOrEnds)
{
    struct Case {
        const char *what;
        QPoint shown;
        QPoint hidden;
        DragEvent end;
    };
    const std::vector<Case> cases{
        {"top edge, the drag leaves", QPoint(800, 0), QPoint(800, 3 - 673), DragEvent::Leave},
        {"top edge, dropped", QPoint(800, 0), QPoint(800, 3 - 673), DragEvent::Drop},
        {"right edge, the drag leaves", QPoint(1920 - 174, 300), QPoint(1920 - 4, 300), DragEvent::Leave},
        {"right edge, dropped", QPoint(1920 - 174, 300), QPoint(1920 - 4, 300), DragEvent::Drop},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop desktop;
        desktop.position = c.hidden;
        DockController dock(desktop);
        dock.OnHoverTick();
        ASSERT_FALSE(dock.HoverTimerActive()) << "hidden, the pointer away: the ticks rest";

        dock.OnDrag(DragEvent::Enter);
        EXPECT_TRUE(dock.DragOver());
        EXPECT_TRUE(dock.HoverTimerActive()) << "a drag entering the strip resumes the ticks";
        QCoreApplication::processEvents(); // the first look comes at once
        EXPECT_EQ(desktop.position, c.shown) << "out under the drag";

        // The drag rests over the window: however long, it stays out, and
        // the pointer is not looked at (it seems elsewhere).
        desktop.pointerQuestions = 0;
        for (int tick = 0; tick < 20; ++tick)
            TickRunningTimers(dock);
        EXPECT_EQ(desktop.position, c.shown);
        EXPECT_FALSE(dock.HideTimerActive());
        EXPECT_EQ(desktop.pointerQuestions, 0);

        dock.OnDrag(c.end);
        EXPECT_FALSE(dock.DragOver());
        EXPECT_TRUE(dock.HoverTimerActive());
        dock.OnHoverTick();
        EXPECT_EQ(desktop.pointerQuestions, 1) << "the pointer decides again";
        EXPECT_TRUE(dock.HideTimerActive()) << "the pointer is away: as after a pointer leave";
        dock.OnHideTick();
        EXPECT_EQ(desktop.position, c.hidden);
    }
}

// After a drop the pointer may still lie over the window: it stays out
// until the pointer leaves, as after a click.
TEST(DockController, AfterADropThePointerOverTheWindowKeepsItOut)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 3 - 673);
    DockController dock(desktop);
    dock.OnDrag(DragEvent::Enter);
    QCoreApplication::processEvents();
    ASSERT_EQ(desktop.position, QPoint(800, 0));
    dock.OnDrag(DragEvent::Drop);
    desktop.pointerOver = true;
    for (int tick = 0; tick < 5; ++tick)
        TickRunningTimers(dock);
    EXPECT_EQ(desktop.position, QPoint(800, 0));
    desktop.pointerOver = false;
    TickRunningTimers(dock);
    TickRunningTimers(dock);
    EXPECT_EQ(desktop.position, QPoint(800, 3 - 673));
}

// A drag is a touch, like the pointer coming by: it ends the Show
// command's hold, and its leave does not bring a hold back.
TEST(DockController, ADragEndsTheShowCommandsHoldAsThePointerDoes)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 3 - 673);
    DockController dock(desktop);
    dock.ShowCommand();
    ASSERT_EQ(desktop.position, QPoint(800, 2));
    ASSERT_FALSE(dock.HoverTimerActive());
    dock.OnDrag(DragEvent::Leave); // a stray leave changes nothing
    EXPECT_FALSE(dock.HoverTimerActive()) << "still held";
    dock.OnDrag(DragEvent::Enter);
    EXPECT_TRUE(dock.HoverTimerActive());
    dock.OnHoverTick();
    EXPECT_EQ(desktop.position, QPoint(800, 0)) << "docked at the top, in view";
    dock.OnDrag(DragEvent::Leave);
    TickRunningTimers(dock);
    TickRunningTimers(dock);
    EXPECT_EQ(desktop.position, QPoint(800, 3 - 673));
}

// A drag over a floating window changes nothing.
TEST(DockController, ADragOverAFloatingWindowMovesNothing)
{
    FakeDesktop desktop;
    desktop.position = QPoint(800, 300);
    DockController dock(desktop);
    dock.OnDrag(DragEvent::Enter);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dock.HoverTimerActive()) << "floating: the ticks rest again";
    dock.OnDrag(DragEvent::Leave);
    dock.OnHoverTick();
    EXPECT_TRUE(desktop.moves.empty());
}

} // namespace
} // namespace tavrin
