#pragma once

// What the dock controller needs to know of the desktop and to do to the
// window. The launcher window answers from X11; a unit test answers from
// plain values.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace tavrin {

class DockDesktop {
public:
    virtual ~DockDesktop() = default;

    // The window's top-left corner and size as the window system has them,
    // in logical pixels like everything here.
    virtual QPoint WindowPosition() const = 0;
    virtual QSize WindowSize() const = 0;
    // Every monitor of the desktop, and the primary one.
    virtual std::vector<QRect> Monitors() const = 0;
    virtual QRect PrimaryMonitor() const = 0;
    // Whether the top-level window under the pointer is the launcher.
    virtual bool PointerOverWindow() const = 0;
    // Moves the window (through the snapping rule).
    virtual void MoveWindowTo(QPoint topLeft) = 0;

protected:
    DockDesktop() = default;
    DockDesktop(const DockDesktop &) = default;
    DockDesktop &operator=(const DockDesktop &) = default;
};

} // namespace tavrin
