#!/usr/bin/python3
"""Reads the launcher bar through the accessibility bus, as a screen reader.

  atspi_bar.py tree [BAR]      one line per category and entry of the bar
                               (the list named BAR, default 启动栏; under
                               the English catalogue "Launcher bar"):
                                 C <expanded|collapsed> <focused?> <name>
                                 E <focused?> <name>|<description>
  atspi_bar.py listen FILE     appends the focus and state events of the
                               launcher to FILE, one per line:
                                 <event type> <detail1> <role> <name>
                               until killed; writes "ready" first.
  atspi_bar.py press NAME      presses the entry named NAME of the open
                               category through its "press" action, as a
                               screen reader's user would.
  atspi_bar.py where NAME      "x y width height" of that entry on the
                               screen.
  atspi_bar.py find [LINE [LIST]]
                               the find line (the editable text named
                               LINE, default 查找) and its matches (the
                               list named LIST, default 查找结果), when
                               shown:
                                 L <focused?> <text>|<description>
                                 M <focused?> <selected?> <name>|<description>
"""
import sys

import pyatspi


def launcher():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() == "tavrin":
            return app
    return None


def find_bar(node, depth=0, name="启动栏", role=pyatspi.ROLE_LIST, showing=False):
    if node is None or depth > 30:
        return None
    try:
        if node.getRole() == role and node.name == name and (
                not showing or node.getState().contains(pyatspi.STATE_SHOWING)):
            return node
        for i in range(node.childCount):
            found = find_bar(node.getChildAtIndex(i), depth + 1, name, role, showing)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def role_name(node):
    """The node's role as older libatspi names it: 2.56 calls the push
    button role "button" (the role itself is the same)."""
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def focused_mark(node):
    return "focused" if node.getState().contains(pyatspi.STATE_FOCUSED) else "-"


def tree(name="启动栏"):
    bar = find_bar(launcher(), name=name)
    if bar is None:
        return 1
    for c in range(bar.childCount):
        category = bar.getChildAtIndex(c)
        if category.getRole() != pyatspi.ROLE_LIST_ITEM:
            continue
        states = category.getState()
        state = "expanded" if states.contains(pyatspi.STATE_EXPANDED) else "collapsed"
        print(f"C {state} {focused_mark(category)} {category.name}")
        for e in range(category.childCount):
            entry = category.getChildAtIndex(e)
            role = role_name(entry).replace(" ", "-")
            print(f"E {role} {focused_mark(entry)} {entry.name}|{entry.description}")
    return 0


def listen(path):
    out = open(path, "a", buffering=1)

    def on_event(event):
        try:
            app = event.source.getApplication()
            if app is None or (app.name or "").lower() != "tavrin":
                return
            out.write(f"{event.type} {event.detail1} {role_name(event.source)} {event.source.name}\n")
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                           "object:property-change:accessible-description",
                                           "object:state-changed:selected", "object:state-changed:expanded",
                                           "focus:")
    out.write("ready\n")
    pyatspi.Registry.start()


def find_entry(name):
    bar = find_bar(launcher())
    if bar is None:
        return None
    for c in range(bar.childCount):
        category = bar.getChildAtIndex(c)
        for e in range(category.childCount):
            entry = category.getChildAtIndex(e)
            if entry.name == name:
                return entry
    return None


def press(name):
    entry = find_entry(name)
    if entry is None:
        return 1
    action = entry.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return 0
    return 1


def where(name):
    entry = find_entry(name)
    if entry is None:
        return 1
    box = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(f"{box.x} {box.y} {box.width} {box.height}")
    return 0


def find(line_name="查找", list_name="查找结果"):
    app = launcher()
    line = find_bar(app, name=line_name, role=pyatspi.ROLE_TEXT, showing=True) or find_bar(
        app, name=line_name, role=pyatspi.ROLE_ENTRY, showing=True)
    if line is None:
        return 1
    text = line.queryText().getText(0, -1)
    print(f"L {focused_mark(line)} {text}|{line.description}")
    matches = find_bar(app, name=list_name, showing=True)
    if matches is None:
        return 0
    for m in range(matches.childCount):
        match = matches.getChildAtIndex(m)
        selected = "selected" if match.getState().contains(pyatspi.STATE_SELECTED) else "-"
        print(f"M {focused_mark(match)} {selected} {match.name}|{match.description}")
    return 0


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "find":
        return find(*sys.argv[2:4])
    if len(sys.argv) >= 2 and sys.argv[1] == "tree":
        return tree(*sys.argv[2:3])
    if len(sys.argv) >= 3 and sys.argv[1] == "listen":
        return listen(sys.argv[2])
    if len(sys.argv) >= 3 and sys.argv[1] == "press":
        return press(sys.argv[2])
    if len(sys.argv) >= 3 and sys.argv[1] == "where":
        return where(sys.argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
