#pragma once

// A drag over the window, as the docking rules count it: a touch, like the
// pointer over the window.
//
// While a program drags (a file manager, a browser, the bar itself), that
// program holds the pointer: the window gets no pointer enter or leave,
// and a look at the pointer may find the drag's picture lying over the
// window. What the window does get are the drag's own messages, whatever
// the window system: XDND's enter, position, leave and drop on X11, the
// data device's enter, motion, leave and drop on Wayland. The window
// system layer passes the window's part of them here as DragEvent; the
// rules are the same for every window system:
//
//  - A drag entering the window (or the stand-in that shows it in its
//    hidden place) touches it as the pointer coming over it does: the dock
//    ticks resume at once, and a docked window comes into view.
//  - While the drag lies over the window, the window counts as touched
//    without a look at the pointer, so it stays in view also while the
//    drag rests (a resting drag sends nothing).
//  - A drag leaving the window, or ending on it (dropped), lets go as the
//    pointer leaving does: from the next tick on the pointer decides
//    again, and a docked window the pointer is not over hides.

namespace tavrin {

enum class DragEvent { Enter, Leave, Drop };

// What a drag event asks of the dock ticks.
enum class TouchReaction {
    Nothing,
    // As on the pointer coming over the window: the ticks resume (also
    // when the Show command held them) and the first look comes at once.
    ResumeAtOnce,
    // As on the pointer leaving: the ticks run on (unless the Show command
    // holds them), so that the next one looks at the pointer.
    Resume,
};

class DragTouch {
public:
    TouchReaction On(DragEvent event);

    // Whether a drag lies over the window now.
    bool DragOver() const { return dragOver_; }
    // Whether a tick must look at the pointer to know if the window is
    // touched: not while a drag lies over it.
    bool NeedsPointer() const { return !dragOver_; }
    // Whether the window is touched, given whether the pointer lies over it
    // (the look at the pointer a tick makes only when NeedsPointer).
    bool Touched(bool pointerOver) const { return dragOver_ || pointerOver; }

private:
    bool dragOver_ = false;
};

} // namespace tavrin
