#pragma once

// The launcher window as a layer surface on one output. Its place follows
// the window's position (LayerPlacement.h); its layer and keyboard
// interactivity follow the window's properties (LayerWindowProperties.h).
// Not exposed before the compositor's first configure. A layer surface
// stays on the output it was made on: when the window moves onto another
// output (once no button is held, so a drag by the title goes on), the
// surface is made anew there, as when the compositor takes the surface
// away (its output gone or turned off). Activation tokens
// its window asks for go to the shell's issuer.

#include "LayerPlacement.h"
#include "qwayland-wlr-layer-shell-unstable-v1.h"

#include <QtWaylandClient/private/qwaylandshellsurface_p.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QScreen>

namespace tavrin::layershell {

class ActivationTokenIssuer;

class LayerSurface : public QtWaylandClient::QWaylandShellSurface, public QtWayland::zwlr_layer_surface_v1 {
    Q_OBJECT
public:
    LayerSurface(QtWayland::zwlr_layer_shell_v1 &shell, QtWaylandClient::QWaylandWindow *window,
                 ActivationTokenIssuer &tokens);
    ~LayerSurface() override;

    bool isExposed() const override { return configured_; }
    void applyConfigure() override;
    void setWindowGeometry(const QRect &rect) override;
    void setWindowPosition(const QPoint &position) override;
    bool requestActivate() override;

protected:
    void zwlr_layer_surface_v1_configure(uint32_t serial, uint32_t width, uint32_t height) override;
    void zwlr_layer_surface_v1_closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyProperties();
    // Sends the keyboard interactivity the window's state asks for; true
    // when it changed (to be committed).
    bool UpdateKeyboard();
    void Place(QPoint topLeft, QSize size);
    QRect OutputGeometry() const;
    QScreen *ScreenFor(QPoint topLeft, QSize size) const;
    void FollowScreen();
    static void MakeAnew(QWindow *qwindow, int delayMs);

    // The output the surface was made on.
    QPointer<QScreen> screen_;
    static constexpr int FollowRetryMs = 50;
    bool followQueued_ = false;
    // Since the surface was made; a surface closed sooner is made anew only
    // after that long.
    QElapsedTimer made_;
    static constexpr int RemakeWaitMs = 1000;

    ActivationTokenIssuer &tokens_;
    int version_ = 1;
    bool configured_ = false;
    uint32_t pendingSerial_ = 0;
    QSize configuredSize_;
    QSize size_;
    LayerAnchors anchors_;
    bool anchored_ = false;
    uint32_t layer_ = QtWayland::zwlr_layer_shell_v1::layer_top;
    // How the window wants the keyboard, whether it holds it exclusively
    // for now (requestActivate), whether a modal dialog blocks it, and what
    // the compositor was told last.
    uint32_t keyboard_ = keyboard_interactivity_none;
    bool keyboardLent_ = false;
    bool blocked_ = false;
    uint32_t sentKeyboard_ = keyboard_interactivity_none;
    bool keyboardSent_ = false;
};

} // namespace tavrin::layershell
