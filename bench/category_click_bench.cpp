// Opens categories of the launcher's bar with real clicks and times each
// one from outside, through the X server: the pointer is moved onto the
// header (and its hover picture let settle), then a press and a release are
// sent through XTest; the time taken is from the press to the last drawing
// on the window (DAMAGE events) before the window has been still for
// QUIET_MS after its first drawing. That last drawing is the body with its visible rows and their
// pictures, however many steps the program takes to get there.
//
// The header positions follow the bar's layout of the default look: the bar
// stands 8 pixels in from the window's left and below its 26-pixel title
// strip, 158 wide and 34 pixels less high than the window; headers are 22
// high with 5 pixels between them inside a 5-pixel border, those up to the
// open one at the top, the others at the bottom.
//
// usage: category_click_bench WINDOW_TITLE HEADERS OPEN QUIET_MS CLICK...
//   HEADERS  how many headers the bar has; OPEN  the header open now;
//   CLICK    a header index to click, in order (one that is open already
//            is clicked too: it stays open).
// Prints one line per click: "click=<n> header=<i> ms=<press to last drawing>
// damage=<drawing events>"; ms=-1 when nothing was drawn within 2 s.

#include "XWindowWait.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>
#include <poll.h>

namespace {

using xwindowwait::Clock;
using xwindowwait::MsSince;

constexpr int BarLeft = 8;
constexpr int BarTop = 26;
constexpr int BarWidth = 158;
constexpr int BarHeightLess = 34;
constexpr int Border = 5;
constexpr int HeaderHeight = 22;
constexpr int Step = 27;

struct DamageWatch {
    int eventBase = 0;
    ::Damage handle = 0;
};

// Reads every pending event; returns how many were drawings on the window.
int DrainDamage(Display *display, const DamageWatch &damage)
{
    int count = 0;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damage.eventBase + XDamageNotify)
            ++count;
    }
    return count;
}

struct Quiet {
    double lastDamageMs = -1; // since `start`; -1 when nothing was drawn
    int events = 0;
};

// Waits until nothing has been drawn on the window for quietMs (at most
// 5 s in all), counting from `start`; with firstDrawing, the quiet time
// counts only once something has been drawn (after 2 s without any
// drawing the wait ends all the same).
Quiet WaitForQuiet(Display *display, const DamageWatch &damage, Clock::time_point start, int quietMs, bool firstDrawing)
{
    Quiet quiet;
    double lastActivity = 0;
    while (MsSince(start) < 5000) {
        const int drawn = DrainDamage(display, damage);
        const double now = MsSince(start);
        if (drawn > 0) {
            quiet.lastDamageMs = now;
            quiet.events += drawn;
            lastActivity = now;
        }
        const bool waiting = firstDrawing && quiet.events == 0 && now < 2000;
        if (!waiting && now - lastActivity >= quietMs)
            break;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 1);
    }
    return quiet;
}

struct WindowPlace {
    int x = 0, y = 0, w = 0, h = 0;
};

WindowPlace PlaceOf(Display *display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    Window child = 0;
    WindowPlace place;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.x, &place.y, &child);
    place.w = attributes.width;
    place.h = attributes.height;
    return place;
}

// Screen y of the middle of header `index` while header `open` is open.
int HeaderMiddle(const WindowPlace &place, int headers, int index, int open)
{
    const int barHeight = place.h - BarHeightLess;
    int top = 0;
    if (index <= open) {
        top = Border + index * Step;
    } else {
        const int later = headers - 1 - open;
        top =
            barHeight - Border - later * HeaderHeight - (later - 1) * (Step - HeaderHeight) + (index - open - 1) * Step;
    }
    return place.y + BarTop + top + HeaderHeight / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s WINDOW_TITLE HEADERS OPEN QUIET_MS CLICK...\n", argv[0]);
        return 2;
    }
    const int headers = std::atoi(argv[2]);
    int open = std::atoi(argv[3]);
    const int quietMs = std::atoi(argv[4]);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)
        || !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    XDamageQueryExtension(display, &eventBase, &errorBase);
    const Window window = xwindowwait::FindWindow(display, DefaultRootWindow(display), argv[1], 2);
    if (window == 0) {
        std::fprintf(stderr, "no window titled %s\n", argv[1]);
        return 1;
    }
    const DamageWatch damage{eventBase, XDamageCreate(display, window, XDamageReportRawRectangles)};
    XSync(display, False);

    for (int n = 5; n < argc; ++n) {
        const int header = std::atoi(argv[n]);
        const WindowPlace place = PlaceOf(display, window);
        const int x = place.x + BarLeft + BarWidth / 2;
        const int y = HeaderMiddle(place, headers, header, open);
        XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
        XFlush(display);
        WaitForQuiet(display, damage, Clock::now(), 60, false);

        const Clock::time_point start = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const Quiet quiet = WaitForQuiet(display, damage, start, quietMs, true);
        std::printf("click=%d header=%d ms=%.2f damage=%d\n", n - 4, header, quiet.lastDamageMs, quiet.events);
        std::fflush(stdout);
        open = header;
    }
    XDamageDestroy(display, damage.handle);
    XCloseDisplay(display);
    return 0;
}
