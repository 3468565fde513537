#include "wayland/LayerShellQtWindow.h"

#include "LayerPlacement.h"
#include "wayland/LayerWindowProperties.h"

#include <KWaylandExtras>
#include <LayerShellQt/Window>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

namespace tavrin::wayland {

namespace {

// Where a window stands while it is not on an output yet: the place the
// program asked for, else the window's own.
QPoint WantedPlace(const QWindow &window)
{
    const QVariant wanted = window.property(layershell::PositionProperty);
    return wanted.canConvert<QPoint>() ? wanted.toPoint() : window.position();
}

LayerShellQt::Window::Layer LayerOf(const QWindow &window)
{
    return window.property(layershell::LayerProperty).toString() == QLatin1String("overlay")
               ? LayerShellQt::Window::LayerOverlay
               : LayerShellQt::Window::LayerTop;
}

LayerShellQt::Window::KeyboardInteractivity KeyboardOf(const QWindow &window)
{
    const QString wanted = window.property(layershell::KeyboardProperty).toString();
    if (wanted == QLatin1String("none"))
        return LayerShellQt::Window::KeyboardInteractivityNone;
    if (wanted == QLatin1String("exclusive"))
        return LayerShellQt::Window::KeyboardInteractivityExclusive;
    return LayerShellQt::Window::KeyboardInteractivityOnDemand;
}

} // namespace

void LayerShellQtWindow::Attach(QWidget *widget)
{
    QWindow *window = widget != nullptr ? widget->windowHandle() : nullptr;
    if (window == nullptr || window->findChild<LayerShellQtWindow *>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    new LayerShellQtWindow(widget, window);
}

void LayerShellQtWindow::LendKeyboard(QWidget *widget)
{
    QWindow *window = widget != nullptr ? widget->windowHandle() : nullptr;
    if (auto *self = window != nullptr ? window->findChild<LayerShellQtWindow *>(QString(), Qt::FindDirectChildrenOnly)
                                       : nullptr) {
        self->keyboardLent_ = true;
        self->UpdateKeyboard();
    }
}

LayerShellQtWindow::LayerShellQtWindow(QWidget *widget, QWindow *window)
    : QObject(window), widget_(widget), window_(window), layer_(LayerShellQt::Window::get(window))
{
    layer_->setScope(QStringLiteral("tavrin"));
    // Margins count from the output's edges, as the window's place does,
    // not from the edges of the area the panels leave (an exclusive zone
    // of 0 would move the window by the panels' zones).
    layer_->setExclusiveZone(-1);
    layer_->setScreenConfiguration(LayerShellQt::Window::ScreenFromQWindow);
    // The compositor dismisses the surface when its output goes; the
    // screen's removal says so (below). Closing the window on a dismissal
    // would look like the program's own close(): both arrive as the same
    // spontaneous close event through QWindow::close().
    layer_->setCloseOnDismissed(false);
    layer_->setLayer(LayerOf(*window));
    const QPoint place = WantedPlace(*window);
    if (place != window->position())
        window->setPosition(place);
    screen_ = ScreenFor(place);
    if (screen_ != nullptr)
        window->setScreen(screen_);
    Place();
    UpdateKeyboard();
    window->installEventFilter(this);
    // The output the surface is on went or was turned off (or the surface
    // was made while there was none, on Qt's placeholder screen, which goes
    // when an output comes): the window is shown anew on one that is there.
    QObject::connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen *screen) {
        if (screen == screen_.data())
            ShowAnew();
    });
    QObject::connect(KWaylandExtras::self(), &KWaylandExtras::xdgActivationTokenArrived, this,
                     [this](int serial, const QString &token) {
                         if (pendingRequest_.isEmpty() || pendingSerial_ != serial)
                             return;
                         const QString pending = std::exchange(pendingRequest_, QString());
                         window_->setProperty(layershell::ActivationTokenProperty, pending + u' ' + token);
                     });
}

QScreen *LayerShellQtWindow::ScreenFor(QPoint topLeft) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    std::vector<QRect> outputs;
    for (QScreen *screen : screens)
        outputs.push_back(screen->geometry());
    const int index =
        layershell::OutputFor(topLeft, window_->size(), outputs, static_cast<int>(screens.indexOf(screen_.data())));
    return index >= 0 ? screens.at(index) : window_->screen();
}

void LayerShellQtWindow::Place()
{
    if (placed_)
        FollowScreen();
    const QRect output = screen_ != nullptr ? screen_->geometry() : QRect();
    const layershell::LayerAnchors anchors = layershell::AnchorsFor(window_->position(), window_->size(), output);
    LayerShellQt::Window::Anchors edges;
    if (anchors.top)
        edges |= LayerShellQt::Window::AnchorTop;
    if (anchors.bottom)
        edges |= LayerShellQt::Window::AnchorBottom;
    if (anchors.left)
        edges |= LayerShellQt::Window::AnchorLeft;
    if (anchors.right)
        edges |= LayerShellQt::Window::AnchorRight;
    const QMargins margins(anchors.marginLeft, anchors.marginTop, anchors.marginRight, anchors.marginBottom);
    const bool changed = !placed_ || layer_->anchors() != edges || layer_->margins() != margins;
    placed_ = true;
    if (!changed)
        return;
    layer_->setAnchors(edges);
    layer_->setMargins(margins);
    UpdateKeyboard();
    Commit();
}

void LayerShellQtWindow::ApplyLayer()
{
    const LayerShellQt::Window::Layer layer = LayerOf(*window_);
    if (layer == layer_->layer())
        return;
    layer_->setLayer(layer);
    Commit();
}

// A layer surface cannot ask for the keyboard; it can only say how it
// takes it. Hidden (mostly off its output) it takes none: some compositors
// hand the keyboard to any layer surface that would take it on demand,
// whatever the user clicks. Blocked by a modal dialog it takes none either:
// such a compositor would keep the keyboard from the dialog, a window of
// its own.
void LayerShellQtWindow::UpdateKeyboard()
{
    const QRect output = screen_ != nullptr ? screen_->geometry() : QRect();
    const bool hidden = layershell::MostlyOffOutput(window_->position(), window_->size(), output);
    if (hidden)
        keyboardLent_ = false;
    LayerShellQt::Window::KeyboardInteractivity mode = KeyboardOf(*window_);
    if (mode == LayerShellQt::Window::KeyboardInteractivityNone || hidden || blocked_)
        mode = LayerShellQt::Window::KeyboardInteractivityNone;
    else if (keyboardLent_)
        mode = LayerShellQt::Window::KeyboardInteractivityExclusive;
    if (mode == layer_->keyboardInteractivity())
        return;
    layer_->setKeyboardInteractivity(mode);
    Commit();
}

void LayerShellQtWindow::Commit()
{
    // LayerShellQt sends the surface's new state as requests; the compositor
    // applies them with the surface's next commit, which a repaint makes.
    // The window is covered by its child widgets (and its corners are cut
    // off), so the repaint is one pixel of the widget at its middle: a
    // repaint of the window itself paints nothing, and nothing is committed.
    if (widget_ == nullptr || !window_->isExposed())
        return;
    const QPoint middle = widget_->rect().center();
    QWidget *painter = widget_->childAt(middle);
    if (painter == nullptr)
        painter = widget_;
    painter->update(QRect(painter->mapFrom(widget_.data(), middle), QSize(1, 1)));
}

// A layer surface stays on the output it was made on: when the window's
// place lies on another output, the window is shown anew there (not while
// a button is held: a drag by the title goes on).
void LayerShellQtWindow::FollowScreen()
{
    if (screen_ == nullptr || ScreenFor(window_->position()) == screen_.data() || followQueued_)
        return;
    followQueued_ = true;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(FollowRetryMs, this, [this] {
            followQueued_ = false;
            FollowScreen();
        });
        return;
    }
    ShowAnew();
}

// Hides the window and shows it again once the events at hand are done,
// at the place it stands: a new surface on the output that place is on.
void LayerShellQtWindow::ShowAnew()
{
    QTimer::singleShot(0, this, [this] {
        followQueued_ = false;
        if (widget_ == nullptr || !widget_->isVisible())
            return;
        const QPoint place = window_->position();
        showingAnew_ = true;
        widget_->hide();
        screen_ = ScreenFor(place);
        if (screen_ != nullptr)
            window_->setScreen(screen_);
        window_->setPosition(place);
        placed_ = false;
        Place();
        widget_->show();
        showingAnew_ = false;
    });
}

void LayerShellQtWindow::AnswerActivationRequest()
{
    // "N" or "N APP-ID": the answer is "N TOKEN", or "N " without a token.
    const QString request = window_->property(layershell::ActivationRequestProperty).toString();
    const qsizetype space = request.indexOf(u' ');
    const QString number = space < 0 ? request : request.left(space);
    const QString appId = space < 0 ? QString() : request.mid(space + 1);
    const quint32 serial = KWaylandExtras::lastInputSerial(window_);
    pendingRequest_ = number;
    pendingSerial_ = static_cast<int>(serial);
    KWaylandExtras::requestXdgActivationToken(window_, serial, appId);
}

bool LayerShellQtWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize: Place(); break;
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        blocked_ = event->type() == QEvent::WindowBlocked;
        UpdateKeyboard();
        break;
    case QEvent::Hide:
        if (!showingAnew_)
            keyboardLent_ = false;
        break;
    case QEvent::DynamicPropertyChange: {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        if (name == layershell::ActivationRequestProperty)
            AnswerActivationRequest();
        else if (name == layershell::LayerProperty)
            ApplyLayer();
        else if (name == layershell::KeyboardProperty)
            UpdateKeyboard();
        break;
    }
    default: break;
    }
    return false;
}

} // namespace tavrin::wayland
