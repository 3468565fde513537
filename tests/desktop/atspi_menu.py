#!/usr/bin/python3
"""Reports the items of the first popup menu that gets the focus, one a line:
role|name|flags (disabled, checked). The name is the caption, without a key
text after a tab. Qt publishes an open popup menu only through focus events,
so the listener catches the first focused item and reads its menu.

Usage: atspi_menu.py TIMEOUT_SECONDS READY_FILE
READY_FILE is made once the listener is registered: events from then on
reach it.
"""
import sys

import pyatspi
from gi.repository import GLib


def report(event):
    menu = event.source.parent
    if menu is None or menu.getRoleName() != "popup menu":
        return
    for i in range(menu.childCount):
        item = menu.getChildAtIndex(i)
        states = item.getState()
        flags = []
        if not states.contains(pyatspi.STATE_ENABLED):
            flags.append("disabled")
        if states.contains(pyatspi.STATE_CHECKED):
            flags.append("checked")
        name = (item.name or "").split("\t")[0]
        print(f"{item.getRoleName()}|{name}|{','.join(flags)}", flush=True)
    pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(report, "focus:")
open(sys.argv[2], "w").close()
GLib.timeout_add(int(float(sys.argv[1]) * 1000), pyatspi.Registry.stop)
pyatspi.Registry.start()
