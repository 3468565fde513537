/* A program that comes up slowly and shows one window, for the start-up
 * feedback tests. Its window (200 x 100 at 0,0, named "startup window",
 * class "startup_window" "StartupWindow") carries the startup id it was
 * given in DESKTOP_STARTUP_ID as _NET_STARTUP_ID, as toolkits set it; it
 * sends no startup message itself.
 *   startup_window GO MAPPED [--no-id]
 * waits until the file GO exists, maps the window, writes the file MAPPED
 * once the window is mapped, and stays until it is ended. With --no-id
 * the window carries no startup id (only its class tells it).
 * Build: cc -o startup_window startup_window.c -lxcb
 */
#include <xcb/xcb.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static xcb_atom_t Intern(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: startup_window GO MAPPED [--no-id]\n");
        return 2;
    }
    const int withId = !(argc > 3 && strcmp(argv[3], "--no-id") == 0);
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "startup_window: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    const char name[] = "startup window";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    const char wmClass[] = "startup_window\0StartupWindow";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof wmClass, wmClass);
    /* WM_NORMAL_HINTS: placed by the user at 0,0 (USPosition | USSize). */
    uint32_t hints[18] = {0};
    hints[0] = 1 | 2;
    hints[3] = 200;
    hints[4] = 100;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        18, hints);
    const char *id = getenv("DESKTOP_STARTUP_ID");
    if (withId && id != NULL && id[0] != '\0')
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Intern(connection, "_NET_STARTUP_ID"),
                            Intern(connection, "UTF8_STRING"), 8, (uint32_t)strlen(id), id);
    xcb_flush(connection);

    while (access(argv[1], F_OK) != 0)
        usleep(20000);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    xcb_generic_event_t *event;
    int told = 0;
    while ((event = xcb_wait_for_event(connection)) != NULL) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !told) {
            FILE *mapped = fopen(argv[2], "w");
            if (mapped != NULL) {
                fputs("mapped\n", mapped);
                fclose(mapped);
            }
            told = 1;
        }
        free(event);
    }
    return 0;
}
