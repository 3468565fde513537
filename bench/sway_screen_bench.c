// Timings of Wayland clients read off the screen of the X server that sway's
// X11 backend draws its output into (the sway test desktop in Xvfb): no
// window of the client is an X window there, so positions are read as
// pixels of the root window (XGetImage, a small region polled every
// 0.5 ms), against sway's background colour.
//
//   sway_screen_bench first Y -- COMMAND...
//     Waits (up to 5 s) for those rows to show only the background, starts
//     COMMAND and prints the milliseconds from the fork to the first
//     pixel of rows Y..Y+3 (the whole width) that is not the background, and
//     to the last change of those rows before they stay the same for 500 ms
//     (settled), then ends the command (SIGTERM, then SIGKILL after 2 s) and
//     waits for it.
//   sway_screen_bench dock right|top TRIALS X Y
//     The launcher docked at that edge of the screen, its strip at X,Y and a
//     point of its inside that the hidden window leaves bare: the pointer is
//     warped away and the time until the inside point is bare with the strip
//     still covered is taken, then the pointer is warped onto the strip and
//     the time until the inside point is covered again. Prints min / median /
//     max of both next to the intended bounds (hide 100-200 ms, back within
//     100 ms), in the format of bench/dock_bench.
//   sway_screen_bench covered X Y
//     Succeeds when that pixel is not the background.
//
// The background is read at the top-left pixel of the screen before the
// command starts (first) or at the warp target (dock): keep windows off it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

static void nap(void)
{
    const struct timespec half = {0, 500000};
    nanosleep(&half, NULL);
}

static unsigned long pixel_at(Display *display, int x, int y)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == NULL)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

// Whether a pixel of the rows differs from the background.
static int band_changed(Display *display, int y, int width, int rows, unsigned long background)
{
    XImage *image =
        XGetImage(display, DefaultRootWindow(display), 0, y, (unsigned)width, (unsigned)rows, AllPlanes, ZPixmap);
    if (image == NULL)
        return 0;
    int changed = 0;
    for (int row = 0; row < rows && !changed; ++row)
        for (int x = 0; x < width; ++x)
            if ((XGetPixel(image, x, row) & 0xffffff) != background) {
                changed = 1;
                break;
            }
    XDestroyImage(image);
    return changed;
}

// A copy of the rows' pixels, or NULL.
static char *grab_band(Display *display, int y, int width, int rows, size_t *size)
{
    XImage *image =
        XGetImage(display, DefaultRootWindow(display), 0, y, (unsigned)width, (unsigned)rows, AllPlanes, ZPixmap);
    if (image == NULL)
        return NULL;
    *size = (size_t)image->bytes_per_line * (size_t)rows;
    char *copy = malloc(*size);
    if (copy != NULL)
        memcpy(copy, image->data, *size);
    XDestroyImage(image);
    return copy;
}

static void end_child(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, NULL, WNOHANG) == child)
            return;
        const struct timespec ten = {0, 10000000};
        nanosleep(&ten, NULL);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

static int first_frame(Display *display, int y, char **command)
{
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int rows = 4;
    // sway may not have drawn its output yet (black), and the previous
    // window may take a moment to leave the screen.
    const double clear_by = now_ms() + 5000;
    unsigned long background = pixel_at(display, 0, 0);
    while ((background == 0 || band_changed(display, y, width, rows, background)) && now_ms() < clear_by) {
        usleep(10000);
        background = pixel_at(display, 0, 0);
    }
    if (band_changed(display, y, width, rows, background)) {
        fprintf(stderr, "rows %d..%d already show something other than the background\n", y, y + rows - 1);
        return 1;
    }
    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    if (child < 0)
        return 1;
    const double deadline = start + 20000;
    double shown = -1;
    while (now_ms() < deadline) {
        if (band_changed(display, y, width, rows, background)) {
            shown = now_ms() - start;
            break;
        }
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "%s ended before showing anything\n", command[0]);
            return 1;
        }
        nap();
    }
    if (shown < 0) {
        end_child(child);
        fprintf(stderr, "%s showed nothing on rows %d..%d within 20 s\n", command[0], y, y + rows - 1);
        return 1;
    }
    // Settled: the last change of the rows before they stay the same for
    // 500 ms (a first frame that is not yet the painted window shows here).
    size_t size = 0;
    char *last = grab_band(display, y, width, rows, &size);
    double settled = shown;
    while (last != NULL && now_ms() - start < settled + 500 && now_ms() - start < shown + 5000) {
        nap();
        size_t now_size = 0;
        char *now = grab_band(display, y, width, rows, &now_size);
        if (now == NULL)
            break;
        if (now_size != size || memcmp(now, last, size) != 0) {
            settled = now_ms() - start;
            free(last);
            last = now;
            size = now_size;
        } else {
            free(now);
        }
    }
    free(last);
    end_child(child);
    printf("%.1f %.1f\n", shown, settled);
    return 0;
}

static void warp(Display *display, int x, int y)
{
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XFlush(display);
}

// Polls until the inside point is bare (want_bare) or covered, with the
// strip covered; the milliseconds from start, or -1 after 3 s.
static double wait_screen(Display *display, double start, int want_bare, int sx, int sy, int ix, int iy,
                          unsigned long background)
{
    while (now_ms() < start + 3000) {
        const int inside_bare = pixel_at(display, ix, iy) == background;
        if (inside_bare == want_bare && pixel_at(display, sx, sy) != background)
            return now_ms() - start;
        nap();
    }
    return -1;
}

static int compare(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

static void report(const char *what, double *values, int n, const char *bound)
{
    qsort(values, (size_t)n, sizeof *values, compare);
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    printf("%-28s min %7.1f  median %7.1f  max %7.1f ms   (intended: %s)\n", what, values[0], median, values[n - 1],
           bound);
}

static int dock(Display *display, int at_top, int trials, int sx, int sy)
{
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    // The strip is 3 rows or 4 columns; the inside point 6 pixels past it.
    const int ix = at_top ? sx : width - 10;
    const int iy = at_top ? 9 : sy;
    const int away_x = at_top ? (sx > width / 2 ? 100 : width - 100) : 100;
    const int away_y = height / 2;
    warp(display, away_x, away_y);
    usleep(200000);
    const unsigned long background = pixel_at(display, away_x + 20, away_y + 20);
    warp(display, sx, sy);
    if (wait_screen(display, now_ms(), 0, sx, sy, ix, iy, background) < 0) {
        fprintf(stderr, "the window does not come into view at %d,%d\n", ix, iy);
        return 1;
    }
    double *hide = calloc((size_t)trials, sizeof *hide), *show = calloc((size_t)trials, sizeof *show);
    for (int trial = 0; trial < trials; ++trial) {
        // Vary the phase against the window's timers.
        usleep((useconds_t)(20 + (trial * 37) % 100) * 1000);
        double start = now_ms();
        warp(display, away_x, away_y);
        hide[trial] = wait_screen(display, start, 1, sx, sy, ix, iy, background);
        if (hide[trial] < 0) {
            fprintf(stderr, "trial %d: the window did not hide\n", trial);
            return 1;
        }
        usleep((useconds_t)(20 + (trial * 53) % 100) * 1000);
        start = now_ms();
        warp(display, sx, sy);
        show[trial] = wait_screen(display, start, 0, sx, sy, ix, iy, background);
        if (show[trial] < 0) {
            fprintf(stderr, "trial %d: the window did not come back\n", trial);
            return 1;
        }
    }
    printf("%d trials, docked at the %s edge on a %dx%d output, read off the screen\n", trials,
           at_top ? "top" : "right", width, height);
    report("pointer leaves -> hidden", hide, trials, "100-200 ms");
    report("strip touched -> in view", show, trials, "<= 100 ms");
    free(hide);
    free(show);
    return 0;
}

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    if (argc > 4 && strcmp(argv[1], "first") == 0 && strcmp(argv[3], "--") == 0)
        return first_frame(display, atoi(argv[2]), argv + 4);
    if (argc == 6 && strcmp(argv[1], "dock") == 0)
        return dock(display, strcmp(argv[2], "top") == 0, atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    if (argc == 4 && strcmp(argv[1], "covered") == 0)
        return pixel_at(display, atoi(argv[2]), atoi(argv[3])) == pixel_at(display, 0, 0);
    fprintf(stderr, "usage: %s first Y -- COMMAND... | dock right|top TRIALS STRIP_X STRIP_Y | covered X Y\n", argv[0]);
    return 2;
}
