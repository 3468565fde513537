/* Click-to-notice: presses the first pointer button where the pointer is
 * (XTest) and prints how long it took until a new ordinary top-level window
 * was created and until a window was mapped on the root window after it,
 * in milliseconds: "created_ms=C mapped_ms=M". Override-redirect windows
 * (tooltips, menus) do not count. Gives up after ten seconds (-1).
 *
 * usage: notice_probe */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdio.h>
#include <sys/select.h>
#include <time.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (display == NULL)
        return 2;
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);

    double created = -1, mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && now_ms() - start < 10000) {
        while (XPending(display) > 0 && mapped < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect && created < 0)
                created = now_ms() - start;
            else if (event.type == MapNotify && !event.xmap.override_redirect && created >= 0)
                mapped = now_ms() - start;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {0, 10000};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
    printf("created_ms=%.1f mapped_ms=%.1f\n", created, mapped);
    XCloseDisplay(display);
    return mapped < 0;
}
