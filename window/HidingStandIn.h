#pragma once

// Hiding at a screen edge under a window manager that refuses the hidden
// place: some managers (IceWM) keep the top edge of every window they
// manage at y >= 0, so a move to the hidden place above the screen ends
// back in full view. When a move to a place partly off the monitors is
// read back elsewhere, the launcher window is withdrawn instead and a
// stand-in the manager does not place (StandInWindow) shows its picture at
// the hidden place; the part on the screen is the strip the pointer
// touches. A move back into view removes the stand-in and shows the window
// there. Once refused, later hides go to the stand-in at once: the manager
// is asked once, never again in a loop. A drag over the stand-in is told as
// one over the window (DragWatch).

#include <QPoint>

#include <functional>
#include <memory>

class QWidget;

namespace tavrin {

class DragWatch;
class PointerCrossings;
class StandInWindow;

class HidingStandIn {
public:
    // `window` is the launcher window; `onPointerEnter` runs when the
    // pointer comes over the stand-in; `drags` and `crossings` watch the
    // stand-in too once it shows.
    HidingStandIn(QWidget &window, std::function<void()> onPointerEnter, DragWatch &drags, PointerCrossings &crossings);
    ~HidingStandIn();

    HidingStandIn(const HidingStandIn &) = delete;
    HidingStandIn &operator=(const HidingStandIn &) = delete;

    // Moves the window through the snapping rule, or the stand-in (see
    // above).
    void MoveTo(QPoint topLeft);

    // Where the window is: the hidden place while the stand-in stands in.
    QPoint Position() const;
    bool Active() const { return active_; }
    // Whether the pointer (logical pixels) is over the stand-in itself, not
    // over another window lying on it.
    bool PointerOver(QPoint pointer) const;
    // The window is hidden to the tray: the stand-in goes too, and the
    // window keeps the hidden place as its own.
    void Dismiss();

private:
    void StandIn(QPoint topLeft);
    bool WhollyOnAMonitor(QPoint topLeft) const;

    QWidget &window_;
    DragWatch &drags_;
    PointerCrossings &crossings_;
    std::unique_ptr<StandInWindow> standIn_;
    QPoint position_;
    bool active_ = false;
    bool managerRefuses_ = false;
};

} // namespace tavrin
