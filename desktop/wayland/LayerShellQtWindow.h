#pragma once

// The launcher window as a layer surface through KDE's LayerShellQt, on
// Qt releases whose Wayland plugin serves a shell integration per window
// (6.8 and later here). Public API only: LayerShellQt makes the surface and
// its popups; this object keeps the surface where the window says, as the
// program's own plugin does on older Qt (LayerWindowProperties.h is the
// contract both follow):
//   - the window's place on its output becomes anchors and margins
//     (LayerPlacement.h), sent with the next frame, which a move asks for;
//   - the layer and keyboard interactivity follow the window's properties;
//     hidden at an edge, or blocked by a modal dialog, the surface takes no
//     keyboard; lent the keyboard (LendKeyboard), it holds it exclusively
//     until it next hides;
//   - a surface cannot change its output: when the window's place lies on
//     another output (once no button is held), or the surface's output goes
//     (the compositor then takes the surface away), the window is shown
//     anew on an output that is there;
//   - activation tokens asked for through the window's properties come
//     from KDE's KWindowSystem, made from the last input event.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QScreen;
class QWidget;
class QWindow;

namespace LayerShellQt {
class Window;
}

namespace tavrin::wayland {

class LayerShellQtWindow : public QObject {
    Q_OBJECT
public:
    // Makes `widget`'s window a layer surface; call before its first show.
    // The object belongs to the widget's window.
    static void Attach(QWidget *widget);

    // The surface of `widget`'s window takes the keyboard exclusively until
    // it next hides (the window brought by the user's command, not by a
    // click on it).
    static void LendKeyboard(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LayerShellQtWindow(QWidget *widget, QWindow *window);

    void Place();
    void ApplyLayer();
    void UpdateKeyboard();
    QScreen *ScreenFor(QPoint topLeft) const;
    // Asks for a frame: the surface's state goes to the compositor with it.
    void Commit();
    void FollowScreen();
    void ShowAnew();
    void AnswerActivationRequest();

    QPointer<QWidget> widget_;
    QWindow *window_;
    LayerShellQt::Window *layer_;
    // The output the surface was made on.
    QPointer<QScreen> screen_;
    // The activation request waiting for its token: its number and the
    // input serial the token was asked for with.
    QString pendingRequest_;
    int pendingSerial_ = 0;
    bool placed_ = false;
    bool keyboardLent_ = false;
    bool blocked_ = false;
    bool followQueued_ = false;
    bool showingAnew_ = false;
    static constexpr int FollowRetryMs = 50;
};

} // namespace tavrin::wayland
