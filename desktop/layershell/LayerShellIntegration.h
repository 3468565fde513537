#pragma once

// The plugin's shell integration. Qt 6.4 gives one shell integration to
// every window of a process, so this one serves them all:
//   - the window marked as a layer surface (LayerWindowProperties.h)
//     becomes one (LayerSurface);
//   - menus and tooltips opened from it, and their submenus, become
//     xdg popups parented to it (LayerPopup);
//   - every other window (dialogs, their popups) goes to Qt's own
//     xdg-shell integration, loaded beside this one;
//   - activation tokens the layer surface asks for, for the programs it
//     starts, come from the compositor's xdg-activation, when it has one
//     (ActivationTokenIssuer).
// It refuses to start (and Qt then tries the next integration in
// QT_WAYLAND_SHELL_INTEGRATION) when the compositor has no layer shell or
// no xdg-shell, or when the running Qt is not the one the plugin was built
// against: it uses Qt's private classes, whose layout changes between
// releases.

#include "ActivationTokenIssuer.h"
#include "qwayland-wlr-layer-shell-unstable-v1.h"
#include "qwayland-xdg-shell.h"

#include <QtWaylandClient/private/qwaylandshellintegration_p.h>

#include <memory>

namespace tavrin::layershell {

class LayerShell : public QtWaylandClient::QWaylandShellIntegrationTemplate<LayerShell>,
                   public QtWayland::zwlr_layer_shell_v1 {
public:
    LayerShell();
    ~LayerShell() override;

    bool initialize(QtWaylandClient::QWaylandDisplay *display) override;
    QtWaylandClient::QWaylandShellSurface *createShellSurface(QtWaylandClient::QWaylandWindow *window) override;
    void *nativeResourceForWindow(const QByteArray &resource, QWindow *window) override;

private:
    class PopupShell;
    std::unique_ptr<PopupShell> popupShell_;
    std::unique_ptr<ActivationTokenIssuer> tokens_;
    std::unique_ptr<QtWaylandClient::QWaylandShellIntegration> otherWindows_;
};

} // namespace tavrin::layershell
