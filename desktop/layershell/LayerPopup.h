#pragma once

// A menu or tooltip of the layer surface, or of another such popup, as an
// xdg popup: placed relative to its parent, grabbing the pointer and the
// keyboard when it is a menu, closed when the compositor dismisses it.

#include "qwayland-xdg-shell.h"

#include <QtWaylandClient/private/qwaylandshellsurface_p.h>

namespace tavrin::layershell {

class LayerSurface;

class LayerPopup : public QtWaylandClient::QWaylandShellSurface, public QtWayland::xdg_surface {
    Q_OBJECT
public:
    // `parentLayer` or `parentPopup`: the one the popup hangs from.
    LayerPopup(QtWayland::xdg_wm_base &shell, QtWaylandClient::QWaylandWindow *window,
               QtWaylandClient::QWaylandWindow *parent);
    ~LayerPopup() override;

    bool isExposed() const override { return configured_; }
    void applyConfigure() override;
    void setWindowGeometry(const QRect &rect) override;

    ::xdg_popup *Popup() { return popup_.object(); }

protected:
    void xdg_surface_configure(uint32_t serial) override;

private:
    class Role : public QtWayland::xdg_popup {
    public:
        explicit Role(LayerPopup &owner) : owner_(owner) {}
        using QtWayland::xdg_popup::init;

    protected:
        void xdg_popup_popup_done() override;

    private:
        LayerPopup &owner_;
    };

    Role popup_{*this};
    QtWaylandClient::QWaylandWindow *parent_;
    bool configured_ = false;
    uint32_t pendingSerial_ = 0;
};

} // namespace tavrin::layershell
