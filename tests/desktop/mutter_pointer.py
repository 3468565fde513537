#!/usr/bin/python3
# Moves the pointer of a mutter session through its remote-desktop D-Bus
# interface (org.gnome.Mutter.RemoteDesktop), as a remote desktop client
# does: the compositor's own pointer, which it hands to Wayland and XWayland
# windows alike. Reads commands from FIFO, one per line:
#   to X Y     the pointer to X,Y in the compositor's logical pixels
# and writes "done N" to standard output after the Nth command. The pointer
# is first pushed into the top-left corner, so that relative motions (the
# interface's only motion without a screen cast stream) reach known places.
# usage: mutter_pointer.py FIFO
import sys

from gi.repository import Gio, GLib

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
SESSION = "org.gnome.Mutter.RemoteDesktop.Session"

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None):
    return bus.call_sync(BUS_NAME, path, interface, method, args, None, Gio.DBusCallFlags.NONE, 10000, None)


session = call("/org/gnome/Mutter/RemoteDesktop",
               "org.gnome.Mutter.RemoteDesktop", "CreateSession").unpack()[0]
call(session, SESSION, "Start")


def move(dx, dy):
    call(session, SESSION, "NotifyPointerMotionRelative", GLib.Variant("(dd)", (float(dx), float(dy))))


move(-100000, -100000)
x, y = 0, 0
count = 0
with open(sys.argv[1]) as commands:
    for line in commands:
        words = line.split()
        if len(words) == 3 and words[0] == "to":
            tx, ty = int(words[1]), int(words[2])
            move(tx - x, ty - y)
            x, y = tx, ty
        count += 1
        print("done", count, flush=True)
