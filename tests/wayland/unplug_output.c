// Takes an output of sway's X11 backend away, as unplugging a monitor does:
// the backend destroys an output when its X window gets a close message
// (WM_PROTOCOLS, WM_DELETE_WINDOW). On the test desktop the backend has no
// atoms for those two (its log shows BadAtom when it sets them on the
// output windows: sway connects as another user), so it takes a client
// message whose type and first word are 0 for the close; the proper atoms
// would not be recognised there.
// usage: unplug_output WINDOW_ID
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: unplug_output WINDOW_ID\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "unplug_output: no X display\n");
        return 1;
    }
    xcb_client_message_event_t event;
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, (const char *)&event);
    xcb_flush(connection);
    xcb_disconnect(connection);
    return 0;
}
