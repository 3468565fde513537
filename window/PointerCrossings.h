#pragma once

// Whether a pointer query over one of the launcher's windows can be
// believed. On X11 it always can. Through XWayland (a Wayland compositor's
// X server) the server stops following the pointer once it moves onto a
// native Wayland window: the X windows get a leave, while pointer queries
// keep answering the last position the server saw. There a window counts as
// under the pointer only between the window system's enter and leave events
// for it. Those are read off the window's QWindow, which gets them from the
// window system alone: QWidget::underMouse also counts the enter Qt makes up
// when a widget shows where a pointer query puts the pointer.

#include <QObject>

#include <unordered_set>

class QWidget;
class QWindow;

namespace tavrin {

class PointerCrossings : public QObject {
    Q_OBJECT

public:
    // `followCrossings`: whether the queries need the crossing events
    // (through XWayland, x11::ThroughXWayland()).
    explicit PointerCrossings(bool followCrossings, QObject *parent = nullptr);

    // Watches the window of the top-level widget, created when it does not
    // exist yet (nothing without following crossings).
    void Watch(QWidget &window);

    // Whether a pointer query that finds the pointer over the top-level
    // widget may be believed: always without following crossings, and while
    // a popup menu of ours holds the pointer (the windows below it get no
    // crossing events then); otherwise when the widget's window had an enter
    // since it last had a leave or was hidden.
    bool QueryHolds(const QWidget &window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const bool followCrossings_;
    std::unordered_set<const QObject *> entered_;
};

} // namespace tavrin
