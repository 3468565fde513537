// Qt's idea of where a launcher window stands, when the window manager
// places the window's frame only after Qt asked the server for the
// position. Runs on a bare X server (tests/window/late_frame_placement.sh):
// the test plays a reparenting window manager on a second connection, in
// the order such a manager works: frame created at 0,0, window reparented
// and configured inside it, frame moved to the window's place, both
// mapped, and no synthetic ConfigureNotify (from the manager's point of
// view the window never moved).

#include "x11/X11Desktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

// Xlib's macros (None, Bool, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace {

constexpr QPoint Place(800, 300);
constexpr QSize WindowSize(174, 600);

class LauncherLikeWindow : public QWidget {
public:
    LauncherLikeWindow() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        tavrin::x11::PrepareLauncherWindow(this);
    }
};

// The window manager's connection: redirects the mapping of top-level
// windows to itself.
class ReparentingManager {
public:
    ReparentingManager() : display_(XOpenDisplay(nullptr))
    {
        if (display_ == nullptr)
            return;
        XSetErrorHandler(&ReparentingManager::NoteError);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(display_, False);
        selected_ = !failed_;
    }
    ~ReparentingManager()
    {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    ReparentingManager(const ReparentingManager &) = delete;
    ReparentingManager &operator=(const ReparentingManager &) = delete;

    bool Ready() const { return display_ != nullptr && selected_; }
    Display *Connection() const { return display_; }

    // The frame a window gets. Configure requests of the window from then
    // on come to this connection, in root coordinates, and move the frame.
    void Frame(::Window client, ::Window frame)
    {
        client_ = client;
        frame_ = frame;
        XSelectInput(display_, frame, SubstructureRedirectMask);
    }

    // The next MapRequest, or 0 when none comes while Qt keeps running.
    ::Window WaitForMapRequest()
    {
        ::Window requested = 0;
        WaitFor([&] {
            Handle(&requested);
            return requested != 0;
        });
        return requested;
    }

    // Handles what has arrived; a MapRequest is left to the caller.
    void Handle(::Window *mapRequested = nullptr)
    {
        while (XPending(display_) > 0) {
            XEvent event{};
            XNextEvent(display_, &event);
            if (event.type == MapRequest && mapRequested != nullptr)
                *mapRequested = event.xmaprequest.window;
            else if (event.type == ConfigureRequest && event.xconfigurerequest.window == client_)
                Configure(event.xconfigurerequest);
            else if (event.type == ConfigureRequest)
                Grant(event.xconfigurerequest);
        }
    }

    int ConfigureRequests() const { return configureRequests_; }

    static bool WaitFor(const std::function<bool()> &condition)
    {
        QDeadlineTimer deadline(10000);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

private:
    // As a reparenting manager does: the frame moves to the requested
    // place, and the window hears of its new place in a synthetic
    // ConfigureNotify.
    void Configure(const XConfigureRequestEvent &request)
    {
        ++configureRequests_;
        XWindowAttributes frame{};
        XGetWindowAttributes(display_, frame_, &frame);
        const int x = (request.value_mask & CWX) != 0 ? request.x : frame.x;
        const int y = (request.value_mask & CWY) != 0 ? request.y : frame.y;
        XMoveWindow(display_, frame_, x, y);
        XEvent notify{};
        notify.xconfigure.type = ConfigureNotify;
        notify.xconfigure.event = client_;
        notify.xconfigure.window = client_;
        notify.xconfigure.x = x;
        notify.xconfigure.y = y;
        notify.xconfigure.width = frame.width;
        notify.xconfigure.height = frame.height;
        XSendEvent(display_, client_, False, StructureNotifyMask, &notify);
        XSync(display_, False);
    }

    // Any other window is configured as it asks.
    void Grant(const XConfigureRequestEvent &request)
    {
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        XConfigureWindow(display_, request.window,
                         static_cast<unsigned>(request.value_mask & (CWX | CWY | CWWidth | CWHeight)), &changes);
        XSync(display_, False);
    }

    static int NoteError(Display *, XErrorEvent *)
    {
        failed_ = true;
        return 0;
    }

    Display *display_;
    bool selected_ = false;
    ::Window client_ = 0;
    ::Window frame_ = 0;
    int configureRequests_ = 0;
    static inline bool failed_ = false;
};

QPoint ServerPosition(Display *display, ::Window window)
{
    ::Window child = 0;
    int x = 0;
    int y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

bool StateWatcherRunning(const QWidget &window)
{
    return window.findChild<QTimer *>(QStringLiteral("tavrinStateOnceMapped"), Qt::FindDirectChildrenOnly) != nullptr;
}

TEST(LateFramePlacement, QtLearnsThePlaceTheWindowManagerGaveTheWindow)
{
    ASSERT_EQ(QApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
    ReparentingManager manager;
    ASSERT_TRUE(manager.Ready()) << "another window manager runs on this display";
    Display *wm = manager.Connection();

    LauncherLikeWindow window;
    window.resize(WindowSize);
    window.move(Place);
    window.show();
    const ::Window client = manager.WaitForMapRequest();
    ASSERT_NE(client, 0UL) << "the window was never mapped";
    ASSERT_EQ(client, static_cast<::Window>(window.windowHandle()->winId()));

    // The frame at its first place, the window configured inside it.
    const ::Window root = DefaultRootWindow(wm);
    XSetWindowAttributes attributes{};
    const ::Window frame = XCreateWindow(wm, root, 0, 0, static_cast<unsigned>(WindowSize.width()),
                                         static_cast<unsigned>(WindowSize.height()), 0, CopyFromParent, InputOutput,
                                         CopyFromParent, 0, &attributes);
    manager.Frame(client, frame);
    XReparentWindow(wm, client, frame, 1, 1);
    XMoveWindow(wm, client, 0, 0);
    XSync(wm, False);

    // Qt handles the window's ConfigureNotify while the frame is still at
    // 0,0: this is the moment that goes wrong.
    ASSERT_TRUE(ReparentingManager::WaitFor([&] { return window.pos() == QPoint(0, 0); }))
        << "Qt never saw the frame's first place; the race was not reproduced (pos " << window.pos().x() << ","
        << window.pos().y() << ")";

    // The frame goes to the window's place and everything is mapped.
    XMoveWindow(wm, frame, Place.x(), Place.y());
    XMapWindow(wm, client);
    XMapWindow(wm, frame);
    XSync(wm, False);
    ASSERT_EQ(ServerPosition(wm, client), Place);

    ASSERT_TRUE(ReparentingManager::WaitFor([&] { return !StateWatcherRunning(window); }))
        << "the window was never seen on the screen";
    // Whatever the launcher asks the manager for after that is carried out
    // by the manager in a real desktop; here Qt's own bookkeeping counts.
    ReparentingManager::WaitFor([&] {
        manager.Handle();
        return window.pos() == Place;
    });
    EXPECT_EQ(window.pos(), Place);
    EXPECT_EQ(window.mapToGlobal(QPoint(0, 0)), Place);
    EXPECT_EQ(ServerPosition(wm, client), Place) << "the window itself must not move";

    // A box owned by the window is centred on it.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("database is locked."),
                    QMessageBox::Ok, &window);
    box.setWindowModality(Qt::NonModal);
    box.show();
    const ::Window boxWindow = manager.WaitForMapRequest();
    ASSERT_NE(boxWindow, 0UL) << "the box was never mapped";
    manager.Handle();
    XMapWindow(wm, boxWindow);
    XSync(wm, False);
    const QRect boxPlace(ServerPosition(wm, boxWindow), box.size());
    EXPECT_EQ(boxPlace.topLeft(), box.pos());
    EXPECT_TRUE(boxPlace.intersects(QRect(Place, WindowSize)))
        << "the box at " << boxPlace.x() << "," << boxPlace.y() << " misses the window at " << Place.x() << ","
        << Place.y();
    box.close();

    XDestroyWindow(wm, frame);
    XSync(wm, False);
}

} // namespace
