#include "wayland/LayerWindow.h"

#include "wayland/LayerWindowProperties.h"

#ifdef TAVRIN_LAYER_SHELL_QT
#include "wayland/LayerShellQtWindow.h"
#endif

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace tavrin::wayland {

namespace {

bool layerShellChosen = false;

} // namespace

#ifdef TAVRIN_LAYER_SHELL_QT
// KDE's LayerShellQt makes the layer surface, a shell integration of that
// one window: every other window stays an xdg-shell window. Qt keeps every
// top-level window at its screen's corner unless told otherwise, as
// xdg-shell places them itself; a layer surface stands where its window
// says.
void ChooseLayerShell(const QString &)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    qputenv("QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1");
    layerShellChosen = true;
}

void ForgetPlatformChoice()
{
    if (!layerShellChosen)
        return;
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_WAYLAND_DISABLE_FIXED_POSITIONS");
}
#else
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
#endif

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
#ifdef TAVRIN_LAYER_SHELL_QT
    LayerShellQtWindow::Attach(window);
#endif
}

void LendKeyboard(QWidget *window)
{
#ifdef TAVRIN_LAYER_SHELL_QT
    if (LayerShellSession())
        LayerShellQtWindow::LendKeyboard(window);
#else
    // The plugin lends the keyboard when the window asks to be activated.
    (void)window;
#endif
}

void SetLayerStaysOnTop(QWidget *window, bool on)
{
    if (window == nullptr || !LayerShellSession() || window->windowHandle() == nullptr)
        return;
    window->windowHandle()->setProperty(layershell::LayerProperty,
                                        on ? QStringLiteral("overlay") : QStringLiteral("top"));
}

} // namespace tavrin::wayland
