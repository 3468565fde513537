#include "LayerSurface.h"

#include "ActivationTokenIssuer.h"
#include "wayland/LayerWindowProperties.h"

#include <QtWaylandClient/private/qwaylandscreen_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tavrin::layershell {

namespace {

uint32_t LayerOf(const QWindow &window)
{
    return window.property(LayerProperty).toString() == QLatin1String("overlay")
               ? QtWayland::zwlr_layer_shell_v1::layer_overlay
               : QtWayland::zwlr_layer_shell_v1::layer_top;
}

uint32_t KeyboardOf(const QWindow &window, int version)
{
    const QString wanted = window.property(KeyboardProperty).toString();
    if (wanted == QLatin1String("none"))
        return QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_none;
    if (wanted == QLatin1String("exclusive"))
        return QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_exclusive;
    // On demand: the keyboard comes with a click. Compositors of the first
    // versions know only none and exclusive; exclusive would keep the
    // keyboard from every other window.
    return version >= ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_ON_DEMAND_SINCE_VERSION
               ? QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_on_demand
               : QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_none;
}

} // namespace

LayerSurface::LayerSurface(QtWayland::zwlr_layer_shell_v1 &shell, QtWaylandClient::QWaylandWindow *window,
                           ActivationTokenIssuer &tokens)
    : QWaylandShellSurface(window), tokens_(tokens)
{
    QWindow &qwindow = *window->window();
    const QVariant wanted = qwindow.property(PositionProperty);
    const QPoint place = wanted.canConvert<QPoint>() ? wanted.toPoint() : window->geometry().topLeft();
    // The output the window's place is on; off every output, Qt's screen.
    screen_ = ScreenFor(place, qwindow.geometry().size());
    if (screen_ == nullptr)
        screen_ = qwindow.screen();
    auto *screen = screen_ != nullptr ? static_cast<QtWaylandClient::QWaylandScreen *>(screen_->handle()) : nullptr;
    ::wl_output *output = screen != nullptr ? screen->output() : nullptr;
    layer_ = LayerOf(qwindow);
    init(shell.get_layer_surface(window->wlSurface(), output, layer_, QStringLiteral("tavrin")));
    version_ = zwlr_layer_surface_v1::version();
    keyboard_ = KeyboardOf(qwindow, version_);
    size_ = qwindow.geometry().size();
    set_size(static_cast<uint32_t>(size_.width()), static_cast<uint32_t>(size_.height()));
    // Margins count from the output's edges, as the window's place does,
    // not from the edges of the area the panels leave (an exclusive zone
    // of 0 would move the window by the panels' zones).
    set_exclusive_zone(-1);
    if (wanted.canConvert<QPoint>() && wanted.toPoint() != window->geometry().topLeft())
        window->setGeometry(QRect(wanted.toPoint(), size_));
    Place(window->geometry().topLeft(), size_);
    UpdateKeyboard();
    qwindow.installEventFilter(this);
    made_.start();
}

LayerSurface::~LayerSurface()
{
    if (QWaylandShellSurface::window() != nullptr && QWaylandShellSurface::window()->window() != nullptr)
        QWaylandShellSurface::window()->window()->removeEventFilter(this);
    destroy();
}

QRect LayerSurface::OutputGeometry() const
{
    return screen_ != nullptr ? screen_->geometry() : QRect();
}

QScreen *LayerSurface::ScreenFor(QPoint topLeft, QSize size) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    std::vector<QRect> outputs;
    for (QScreen *screen : screens)
        outputs.push_back(screen->geometry());
    const int index = OutputFor(topLeft, size, outputs, static_cast<int>(screens.indexOf(screen_.data())));
    return index >= 0 ? screens.at(index) : nullptr;
}

// A layer surface cannot change its output: when the window's place is on
// another output, the platform window is hidden and shown again, which
// makes a new surface, with a new LayerSurface, on that output. That
// happens outside this object, which the hiding deletes; the window stands
// at its place now when shown again.
void LayerSurface::FollowScreen()
{
    QWindow *qwindow = window()->window();
    if (qwindow == nullptr || screen_ == nullptr || ScreenFor(window()->geometry().topLeft(), size_) == screen_.data())
        return;
    if (followQueued_)
        return;
    followQueued_ = true;
    // Not while a button is held (a drag by the title goes on): a look
    // again in a moment.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(FollowRetryMs, this, [this] {
            followQueued_ = false;
            FollowScreen();
        });
        return;
    }
    MakeAnew(qwindow, 0);
}

// Hides the platform window and shows it again after `delayMs` (at least
// not within the surface's own calls), at the place it stands: a new
// surface, with a new LayerSurface, on the output that place is on.
void LayerSurface::MakeAnew(QWindow *qwindow, int delayMs)
{
    QTimer::singleShot(delayMs, qwindow, [qwindow] {
        QPlatformWindow *platform = qwindow->handle();
        if (platform == nullptr || !qwindow->isVisible())
            return;
        qwindow->setProperty(PositionProperty, platform->geometry().topLeft());
        platform->setVisible(false);
        platform->setVisible(true);
    });
}

void LayerSurface::Place(QPoint topLeft, QSize size)
{
    if (anchored_)
        FollowScreen();
    const LayerAnchors anchors = AnchorsFor(topLeft, size, OutputGeometry());
    if (anchored_ && anchors == anchors_)
        return;
    anchors_ = anchors;
    anchored_ = true;
    uint32_t edges = 0;
    if (anchors.top)
        edges |= anchor_top;
    if (anchors.bottom)
        edges |= anchor_bottom;
    if (anchors.left)
        edges |= anchor_left;
    if (anchors.right)
        edges |= anchor_right;
    set_anchor(edges);
    set_margin(anchors.marginTop, anchors.marginRight, anchors.marginBottom, anchors.marginLeft);
}

void LayerSurface::zwlr_layer_surface_v1_configure(uint32_t serial, uint32_t width, uint32_t height)
{
    pendingSerial_ = serial;
    configuredSize_ = QSize(static_cast<int>(width), static_cast<int>(height));
    if (!configured_) {
        applyConfigure();
        window()->handleExpose(QRect(QPoint(), window()->geometry().size()));
    } else {
        applyConfigureWhenPossible();
    }
}

void LayerSurface::applyConfigure()
{
    ack_configure(pendingSerial_);
    configured_ = true;
    if (configuredSize_.width() > 0 && configuredSize_.height() > 0 && configuredSize_ != size_)
        resizeFromApplyConfigure(configuredSize_);
}

// The compositor took the surface away: its output went or was turned off.
// The window is made anew on an output that is there (the one its place is
// on, else Qt's screen for it); the program then brings a window left off
// every output onto one. A surface taken away as soon as it was made (no
// output to show it on) is made anew only a while later, not in a loop.
void LayerSurface::zwlr_layer_surface_v1_closed()
{
    if (QWindow *qwindow = window()->window())
        MakeAnew(qwindow, made_.elapsed() < RemakeWaitMs ? RemakeWaitMs : 0);
}

void LayerSurface::setWindowGeometry(const QRect &rect)
{
    if (rect.size() == size_ || rect.isEmpty())
        return;
    size_ = rect.size();
    set_size(static_cast<uint32_t>(size_.width()), static_cast<uint32_t>(size_.height()));
    Place(window()->geometry().topLeft(), size_);
    window()->commit();
}

void LayerSurface::setWindowPosition(const QPoint &)
{
    // Qt passes the position within the surface (always 0,0 here); the
    // place on the output is the window's own.
    const LayerAnchors before = anchors_;
    Place(window()->geometry().topLeft(), size_);
    if (!(anchors_ == before)) {
        UpdateKeyboard();
        window()->commit();
    }
}

// A layer surface cannot ask for the keyboard; it can only say how it
// takes it. Asked to activate (the launcher brought by its command), it
// takes the keyboard exclusively until it next hides. Hidden (mostly off
// its output) it takes none: some compositors hand the keyboard to any
// layer surface that would take it on demand, whatever the user clicks.
// Blocked by a modal dialog it takes none either: such a compositor (sway
// 1.7) would keep the keyboard from the dialog, a window of its own.
bool LayerSurface::requestActivate()
{
    if (keyboard_ == QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_none)
        return false;
    keyboardLent_ = true;
    if (UpdateKeyboard())
        window()->commit();
    return true;
}

bool LayerSurface::UpdateKeyboard()
{
    const bool hidden = MostlyOffOutput(window()->geometry().topLeft(), size_, OutputGeometry());
    if (hidden)
        keyboardLent_ = false;
    uint32_t mode = keyboard_;
    if (hidden || blocked_)
        mode = QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_none;
    else if (keyboardLent_)
        mode = QtWayland::zwlr_layer_surface_v1::keyboard_interactivity_exclusive;
    if (keyboardSent_ && mode == sentKeyboard_)
        return false;
    set_keyboard_interactivity(mode);
    sentKeyboard_ = mode;
    keyboardSent_ = true;
    return true;
}

void LayerSurface::ApplyProperties()
{
    const QWindow &qwindow = *window()->window();
    bool changed = false;
    const uint32_t layer = LayerOf(qwindow);
    if (layer != layer_ && version_ >= ZWLR_LAYER_SURFACE_V1_SET_LAYER_SINCE_VERSION) {
        layer_ = layer;
        set_layer(layer_);
        changed = true;
    }
    const uint32_t keyboard = KeyboardOf(qwindow, version_);
    if (keyboard != keyboard_) {
        keyboard_ = keyboard;
        keyboardLent_ = false;
        changed = UpdateKeyboard() || changed;
    }
    if (changed)
        window()->commit();
}

bool LayerSurface::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        && watched == window()->window()) {
        blocked_ = event->type() == QEvent::WindowBlocked;
        if (UpdateKeyboard())
            window()->commit();
    }
    if (event->type() == QEvent::DynamicPropertyChange && watched == window()->window()) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        if (name == ActivationRequestProperty)
            tokens_.Answer(*window());
        else if (name != ActivationTokenProperty)
            ApplyProperties();
    }
    return QWaylandShellSurface::eventFilter(watched, event);
}

} // namespace tavrin::layershell
