#pragma once

// Tells of drags over top-level windows: a drag entering a window, leaving
// it, or dropped on it (docking/DragTouch.h). Qt hands the drag's messages
// of every window system (XDND on X11, the data device on Wayland) to the
// window as a whole first, and only then to the widget under the drag that
// takes drops, if there is one: so the watch sees a drag arrive also where
// no widget takes it, such as the strip of the launcher window hidden at a
// screen edge (its frame) or the stand-in's picture. It never takes an
// event away from the window.

#include "docking/DragTouch.h"

#include <QObject>

#include <functional>

class QWidget;

namespace tavrin {

class DragWatch : public QObject {
    Q_OBJECT

public:
    explicit DragWatch(std::function<void(DragEvent)> onDrag, QObject *parent = nullptr);

    // Watches the window of the top-level widget, created when it does not
    // exist yet. Watching it again changes nothing.
    void Watch(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(DragEvent)> onDrag_;
};

} // namespace tavrin
