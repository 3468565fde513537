#include "LayerShellIntegration.h"

#include "LayerPopup.h"
#include "LayerSurface.h"
#include "wayland/LayerWindowProperties.h"

#include <QtWaylandClient/private/qwaylandshellintegrationfactory_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>
#include <QtWaylandClient/qwaylandclientextension.h>

#include <QWindow>

#include <cstdio>
#include <dlfcn.h>
#include <cstring>

namespace tavrin::layershell {

using QtWaylandClient::QWaylandShellSurface;
using QtWaylandClient::QWaylandWindow;

// Our own binding of xdg_wm_base, for the popups of the layer surface
// (Qt's xdg-shell integration makes every popup it serves commit before
// the layer surface could adopt it).
class LayerShell::PopupShell : public QWaylandClientExtensionTemplate<PopupShell>, public QtWayland::xdg_wm_base {
public:
    PopupShell() : QWaylandClientExtensionTemplate<PopupShell>(1) {}
    void Start() { initialize(); }

protected:
    void xdg_wm_base_ping(uint32_t serial) override { pong(serial); }
};

namespace {

// Qt keeps every top-level window at its screen's corner, as xdg-shell
// places them itself; a layer surface stands where its window says. The
// switch is an inline static member: this plugin, loaded on its own, would
// get a copy of it, so it is looked up in Qt's library itself.
bool LetWindowsStandWhereTheySay()
{
    void *library = dlopen("libQt6WaylandClient.so." QT_STRINGIFY(QT_VERSION_MAJOR), RTLD_NOW | RTLD_NOLOAD);
    auto *fixed =
        library != nullptr
            ? static_cast<bool *>(dlsym(library, "_ZN15QtWaylandClient14QWaylandWindow22fixedToplevelPositionsE"))
            : nullptr;
    if (library != nullptr)
        dlclose(library);
    if (fixed == nullptr) {
        std::fprintf(stderr, "tavrin: the layer-shell plugin cannot place windows with this Qt\n");
        return false;
    }
    *fixed = false;
    return true;
}

bool IsOurs(QWaylandWindow *window)
{
    QWaylandShellSurface *surface = window != nullptr ? window->shellSurface() : nullptr;
    return qobject_cast<LayerSurface *>(surface) != nullptr || qobject_cast<LayerPopup *>(surface) != nullptr;
}

} // namespace

LayerShell::LayerShell() : QWaylandShellIntegrationTemplate<LayerShell>(4) {}

LayerShell::~LayerShell()
{
    if (isInitialized() && zwlr_layer_shell_v1::version() >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION)
        destroy();
}

bool LayerShell::initialize(QtWaylandClient::QWaylandDisplay *display)
{
    if (std::strcmp(qVersion(), QT_VERSION_STR) != 0) {
        std::fprintf(stderr, "tavrin: the layer-shell plugin was built for Qt %s, not Qt %s\n", QT_VERSION_STR,
                     qVersion());
        return false;
    }
    if (!QWaylandShellIntegrationTemplate<LayerShell>::initialize(display))
        return false;
    popupShell_ = std::make_unique<PopupShell>();
    popupShell_->Start();
    if (!popupShell_->isActive())
        return false;
    tokens_ = std::make_unique<ActivationTokenIssuer>();
    tokens_->Start();
    otherWindows_.reset(QtWaylandClient::QWaylandShellIntegrationFactory::create(QStringLiteral("xdg-shell"), display));
    if (!otherWindows_)
        return false;
    return LetWindowsStandWhereTheySay();
}

QWaylandShellSurface *LayerShell::createShellSurface(QWaylandWindow *window)
{
    QWindow *qwindow = window->window();
    if (qwindow->property(LayerSurfaceProperty).toBool())
        return new LayerSurface(*this, window, *tokens_);
    if (qwindow->type() == Qt::Popup || qwindow->type() == Qt::ToolTip) {
        QWaylandWindow *parent = window->transientParent();
        if (IsOurs(parent))
            return new LayerPopup(*popupShell_, window, parent);
    }
    return otherWindows_->createShellSurface(window);
}

void *LayerShell::nativeResourceForWindow(const QByteArray &resource, QWindow *window)
{
    auto *waylandWindow = static_cast<QWaylandWindow *>(window->handle());
    if (waylandWindow != nullptr && IsOurs(waylandWindow)) {
        if (auto *surface = qobject_cast<LayerSurface *>(waylandWindow->shellSurface());
            surface != nullptr && resource.toLower() == "zwlr_layer_surface_v1")
            return surface->object();
        return nullptr;
    }
    return otherWindows_->nativeResourceForWindow(resource, window);
}

} // namespace tavrin::layershell
