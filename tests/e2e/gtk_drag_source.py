#!/usr/bin/python3
"""A window that starts a drag the way GTK file managers do, for the drop
tests on the test desktop: GTK's own XDND source, with a drag picture that
lies under the pointer (GTK's picture window takes the pointer, unlike Qt's).

  gtk_drag_source.py FORMAT FILE [FORMAT FILE ...]

Shows a 160 x 100 window titled "drag source". A left press in it and a
move start a drag offering each FILE's bytes as data of its FORMAT (for
example text/uri-list), for copying. When the drag ends the program prints
"dropped" (the target took it) or "refused" and keeps running, as a file
manager does (the target fetches the data after the drop). End it with a
signal. The same use as drag_source.cpp.
"""

import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GdkPixbuf, Gtk  # noqa: E402

PICTURE_SIZE = 48


def main():
    arguments = sys.argv[1:]
    if not arguments or len(arguments) % 2 != 0:
        print("usage: gtk_drag_source.py FORMAT FILE [FORMAT FILE ...]", file=sys.stderr)
        return 2
    formats = {}
    for i in range(0, len(arguments), 2):
        try:
            with open(arguments[i + 1], "rb") as carried:
                formats[arguments[i]] = carried.read()
        except OSError:
            print(f"gtk_drag_source.py: cannot read {arguments[i + 1]}", file=sys.stderr)
            return 2

    window = Gtk.Window(title="drag source")
    window.set_default_size(160, 100)
    window.connect("destroy", Gtk.main_quit)
    area = Gtk.EventBox()
    window.add(area)
    targets = [Gtk.TargetEntry.new(name, 0, index) for index, name in enumerate(formats)]
    area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, targets, Gdk.DragAction.COPY)
    names = list(formats)

    def on_begin(_widget, context):
        # A plain square, its middle on the pointer, as a file manager's
        # picture of the dragged file.
        picture = GdkPixbuf.Pixbuf.new(GdkPixbuf.Colorspace.RGB, False, 8, PICTURE_SIZE, PICTURE_SIZE)
        picture.fill(0x3465A4FF)
        Gtk.drag_set_icon_pixbuf(context, picture, PICTURE_SIZE // 2, PICTURE_SIZE // 2)

    def on_data_get(_widget, _context, selection, info, _time):
        selection.set(selection.get_target(), 8, formats[names[info]])

    # GTK tells of a drop that no target took by drag-failed, before
    # drag-end.
    failed = [False]

    def on_failed(_widget, _context, _result):
        failed[0] = True
        return False

    def on_end(_widget, _context):
        print("refused" if failed[0] else "dropped", flush=True)
        failed[0] = False

    area.connect("drag-begin", on_begin)
    area.connect("drag-data-get", on_data_get)
    area.connect("drag-failed", on_failed)
    area.connect("drag-end", on_end)
    window.show_all()
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
