/* Listens on the root window for startup notification messages, as a
 * window manager or a panel does, and prints each whole message on a line
 * of its own as it arrives, after the resource id base of the client that
 * sent it (its window's id without the bits of the resource id mask):
 *   00600000 new: ID=... NAME=... SCREEN=0 BIN=... TIMESTAMP=...
 *   00600000 remove: ID=...
 * The pieces (client messages of format 8, 20 bytes each, the first of
 * type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO) are joined by
 * the window they name until the zero byte. Prints "ready", the resource
 * id mask and the X server's time first, once the X server has taken the
 * event mask (the time read off a property change of its own on the root).
 * Build: cc -o startup_watch startup_watch.c -lxcb
 */
#include <xcb/xcb.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define SENDERS 64
#define MAX_TEXT 4096

struct Text {
    xcb_window_t window;
    size_t length;
    char bytes[MAX_TEXT + 1];
};

static struct Text texts[SENDERS];

static xcb_atom_t Intern(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

/* The text of the window; a beginning takes a free slot (or the oldest). */
static struct Text *TextOf(xcb_window_t window, int begin)
{
    static unsigned next = 0;
    for (int i = 0; i < SENDERS; ++i) {
        if (texts[i].window == window && window != XCB_WINDOW_NONE) {
            if (begin)
                texts[i].length = 0;
            return &texts[i];
        }
    }
    if (!begin)
        return NULL;
    struct Text *text = &texts[next++ % SENDERS];
    text->window = window;
    text->length = 0;
    return text;
}

int main(void)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "startup_watch: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t begin = Intern(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t info = Intern(connection, "_NET_STARTUP_INFO");

    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t clock = Intern(connection, "_TAVRIN_TEST_CLOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, clock, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
    xcb_generic_event_t *event;
    uint32_t now = 0;
    while (now == 0 && (event = xcb_wait_for_event(connection)) != NULL) {
        const xcb_property_notify_event_t *property = (const xcb_property_notify_event_t *)event;
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && property->atom == clock)
            now = property->time;
        free(event);
    }
    const uint32_t idMask = xcb_get_setup(connection)->resource_id_mask;
    printf("ready %08x %u\n", idMask, now);
    fflush(stdout);

    while ((event = xcb_wait_for_event(connection)) != NULL) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const xcb_client_message_event_t *message = (const xcb_client_message_event_t *)event;
            if (message->format == 8 && (message->type == begin || message->type == info)) {
                struct Text *text = TextOf(message->window, message->type == begin);
                for (int i = 0; text != NULL && i < 20; ++i) {
                    const char byte = (char)message->data.data8[i];
                    if (byte == '\0') {
                        text->bytes[text->length] = '\0';
                        printf("%08x %s\n", message->window & ~idMask, text->bytes);
                        fflush(stdout);
                        text->window = XCB_WINDOW_NONE;
                        break;
                    }
                    if (text->length < MAX_TEXT)
                        text->bytes[text->length++] = byte;
                }
            }
        }
        free(event);
    }
    return 0;
}
