// The plugin Qt's Wayland platform loads by the key in
// QT_WAYLAND_SHELL_INTEGRATION (LayerWindowProperties.h).

#include "LayerShellIntegration.h"
#include "wayland/LayerWindowProperties.h"

#include <QtWaylandClient/private/qwaylandshellintegrationplugin_p.h>

namespace tavrin::layershell {

class LayerShellPlugin : public QtWaylandClient::QWaylandShellIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandShellIntegrationFactoryInterface_iid FILE "layershell.json")
public:
    QtWaylandClient::QWaylandShellIntegration *create(const QString &key, const QStringList &) override
    {
        return key == QLatin1String(PluginKey) ? new LayerShell : nullptr;
    }
};

} // namespace tavrin::layershell

#include "LayerShellPlugin.moc"
