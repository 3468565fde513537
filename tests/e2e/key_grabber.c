/* Holds a passive grab of one key combination on the root window, as
 * another program's global shortcut does, until it is ended. Prints
 * "grabbed" once the X server has accepted the grab; prints "refused" and
 * ends with 1 when the server refuses it.
 *   key_grabber KEYSYM MODIFIER-MASK     e.g. key_grabber space 12 (Ctrl+Alt)
 * Build: cc -o key_grabber key_grabber.c -lX11
 */
#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static int refused = 0;

static int NoteError(Display *display, XErrorEvent *error)
{
    (void)display;
    if (error->error_code == BadAccess)
        refused = 1;
    return 0;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: key_grabber KEYSYM MODIFIER-MASK\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "key_grabber: cannot open the display\n");
        return 2;
    }
    const KeySym keysym = XStringToKeysym(argv[1]);
    const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (keycode == 0) {
        fprintf(stderr, "key_grabber: no key gives %s\n", argv[1]);
        return 2;
    }
    XSetErrorHandler(NoteError);
    XGrabKey(display, keycode, (unsigned int)strtoul(argv[2], NULL, 10), DefaultRootWindow(display), True,
             GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    puts(refused ? "refused" : "grabbed");
    fflush(stdout);
    if (refused)
        return 1;
    for (;;)
        pause();
}
