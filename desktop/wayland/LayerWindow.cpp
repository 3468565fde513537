#include "wayland/LayerWindow.h"

#include "wayland/LayerWindowProperties.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace tavrin::wayland {

namespace {

bool layerShellChosen = false;

} // namespace

void ChooseLayerShell(const QString &pluginFolder)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    qputenv("QT_WAYLAND_SHELL_INTEGRATION", layershell::PluginKey);
    QCoreApplication::addLibraryPath(pluginFolder);
    layerShellChosen = true;
}

void ForgetPlatformChoice()
{
    if (!layerShellChosen)
        return;
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_WAYLAND_SHELL_INTEGRATION");
}

bool LayerShellSession()
{
    return layerShellChosen && QGuiApplication::platformName() == QLatin1String("wayland");
}

void PrepareLayerWindow(QWidget *window, bool stayOnTop)
{
    if (window == nullptr || !LayerShellSession())
        return;
    window->setAttribute(Qt::WA_NativeWindow);
    QWindow *handle = window->windowHandle();
    if (handle == nullptr)
        return;
    handle->setProperty(layershell::LayerSurfaceProperty, true);
    handle->setProperty(layershell::KeyboardProperty, QStringLiteral("on-demand"));
    handle->setProperty(layershell::PositionProperty, window->pos());
    SetLayerStaysOnTop(window, stayOnTop);
}

void SetLayerStaysOnTop(QWidget *window, bool on)
{
    if (window == nullptr || !LayerShellSession() || window->windowHandle() == nullptr)
        return;
    window->windowHandle()->setProperty(layershell::LayerProperty,
                                        on ? QStringLiteral("overlay") : QStringLiteral("top"));
}

} // namespace tavrin::wayland
