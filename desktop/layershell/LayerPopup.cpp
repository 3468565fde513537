#include "LayerPopup.h"

#include "LayerSurface.h"

#include <QtWaylandClient/private/qwaylanddisplay_p.h>
#include <QtWaylandClient/private/qwaylandinputdevice_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>

#include <QWindow>

namespace tavrin::layershell {

LayerPopup::LayerPopup(QtWayland::xdg_wm_base &shell, QtWaylandClient::QWaylandWindow *window,
                       QtWaylandClient::QWaylandWindow *parent)
    : QWaylandShellSurface(window), xdg_surface(shell.get_xdg_surface(window->wlSurface())), parent_(parent)
{
    const QRect geometry = window->window()->geometry();
    const QPoint relative = geometry.topLeft() - parent->window()->geometry().topLeft();
    QtWayland::xdg_positioner positioner(shell.create_positioner());
    positioner.set_size(qMax(1, geometry.width()), qMax(1, geometry.height()));
    positioner.set_anchor_rect(relative.x(), relative.y(), 1, 1);
    positioner.set_anchor(QtWayland::xdg_positioner::anchor_top_left);
    positioner.set_gravity(QtWayland::xdg_positioner::gravity_bottom_right);
    positioner.set_constraint_adjustment(QtWayland::xdg_positioner::constraint_adjustment_slide_x
                                         | QtWayland::xdg_positioner::constraint_adjustment_slide_y
                                         | QtWayland::xdg_positioner::constraint_adjustment_flip_x
                                         | QtWayland::xdg_positioner::constraint_adjustment_flip_y);

    auto *parentPopup = qobject_cast<LayerPopup *>(parent->shellSurface());
    popup_.init(get_popup(parentPopup != nullptr ? parentPopup->object() : nullptr, positioner.object()));
    positioner.destroy();
    if (auto *parentLayer = qobject_cast<LayerSurface *>(parent->shellSurface()))
        parentLayer->get_popup(popup_.object());

    QtWaylandClient::QWaylandDisplay *display = window->display();
    if (window->window()->type() == Qt::Popup && display->lastInputDevice() != nullptr)
        popup_.grab(display->lastInputDevice()->wl_seat(), display->lastInputSerial());
    parent_->addChildPopup(window);
}

LayerPopup::~LayerPopup()
{
    parent_->removeChildPopup(window());
    popup_.destroy();
    destroy();
}

void LayerPopup::xdg_surface_configure(uint32_t serial)
{
    pendingSerial_ = serial;
    if (!configured_) {
        applyConfigure();
        window()->handleExpose(QRect(QPoint(), window()->geometry().size()));
    } else {
        applyConfigureWhenPossible();
    }
}

void LayerPopup::applyConfigure()
{
    ack_configure(pendingSerial_);
    configured_ = true;
}

void LayerPopup::setWindowGeometry(const QRect &rect)
{
    set_window_geometry(rect.x(), rect.y(), rect.width(), rect.height());
}

void LayerPopup::Role::xdg_popup_popup_done()
{
    owner_.window()->window()->close();
}

} // namespace tavrin::layershell
