#include "x11/X11Desktop.h"

#include "docking/ScreenUnits.h"
#include "x11/XcbConnection.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace tavrin::x11 {

namespace {

const char *const StayOnTopProperty = "tavrinStayOnTop";

// _NET_WM_STATE client message actions.
constexpr long StateRemove = 0;
constexpr long StateAdd = 1;
// Source indication: a normal application.
constexpr long SourceApplication = 1;

Display *XDisplay()
{
    auto *x11App = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11App ? x11App->display() : nullptr;
}

Atom Intern(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

// The native window of a top-level widget, created when it does not exist
// yet. The QWindow's id stays right across re-creations of the window.
::Window NativeWindow(QWidget *window)
{
    if (window->windowHandle() == nullptr)
        window->createWinId();
    QWindow *handle = window->windowHandle();
    return handle ? static_cast<::Window>(handle->winId()) : 0;
}

::Window ExistingNativeWindow(const QWidget *window)
{
    QWindow *handle = window->windowHandle();
    return handle ? static_cast<::Window>(handle->winId()) : 0;
}

// IsUnmapped, IsUnviewable (mapped, a parent is not) or IsViewable.
int MapState(Display *display, ::Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return IsUnmapped;
    return attributes.map_state;
}

bool IsMapped(Display *display, ::Window window)
{
    return MapState(display, window) != IsUnmapped;
}

// Mapped and on the screen: the window manager has placed its frame and
// shown it.
bool OnScreen(Display *display, ::Window window)
{
    return MapState(display, window) == IsViewable;
}

// Memory that Xlib hands out, freed with XFree when it goes out of scope.
struct XFreeDeleter {
    void operator()(void *data) const
    {
        if (data != nullptr)
            XFree(data);
    }
};
template <typename T> using XPointer = std::unique_ptr<T, XFreeDeleter>;

// The 32-bit items of a window property of the given type (atoms,
// cardinals); empty when the property is missing or of another type.
template <typename Item> std::vector<Item> ReadProperty(Display *display, ::Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char *raw = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &actualFormat,
                                          &count, &bytesAfter, &raw);
    const XPointer<unsigned char> data(raw);
    if (status != Success || data == nullptr || actualType != type || actualFormat != 32)
        return {};
    // Xlib returns 32-bit items as longs.
    const auto *items = reinterpret_cast<const long *>(data.get());
    return std::vector<Item>(items, items + count);
}

std::vector<Atom> ReadAtoms(Display *display, ::Window window, Atom property)
{
    return ReadProperty<Atom>(display, window, property, XA_ATOM);
}

std::vector<long> ReadCardinals(Display *display, ::Window window, Atom property)
{
    return ReadProperty<long>(display, window, property, XA_CARDINAL);
}

void WriteAtoms(Display *display, ::Window window, Atom property, const std::vector<Atom> &atoms)
{
    XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(atoms.data()), static_cast<int>(atoms.size()));
}

void SendStateMessage(Display *display, ::Window window, long action, Atom first, Atom second)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(display, "_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = action;
    event.xclient.data.l[1] = static_cast<long>(first);
    event.xclient.data.l[2] = static_cast<long>(second);
    event.xclient.data.l[3] = SourceApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// The layer atoms for the stay-on-top choice: the one to have and the one
// not to have. A dock window sits above ordinary windows by itself, so
// "not on top" is asked for with BELOW, which brings it back among them.
struct LayerAtoms {
    Atom wanted;
    Atom unwanted;
};

LayerAtoms LayerFor(Display *display, bool stayOnTop)
{
    const Atom above = Intern(display, "_NET_WM_STATE_ABOVE");
    const Atom below = Intern(display, "_NET_WM_STATE_BELOW");
    return stayOnTop ? LayerAtoms{above, below} : LayerAtoms{below, above};
}

// Writes the state into the property of a window the window manager does
// not manage yet; it reads the property when the window is mapped.
void WriteUnmappedState(Display *display, ::Window window, bool stayOnTop)
{
    const Atom netWmState = Intern(display, "_NET_WM_STATE");
    const Atom skipTaskbar = Intern(display, "_NET_WM_STATE_SKIP_TASKBAR");
    const Atom skipPager = Intern(display, "_NET_WM_STATE_SKIP_PAGER");
    const LayerAtoms layer = LayerFor(display, stayOnTop);

    std::vector<Atom> atoms = ReadAtoms(display, window, netWmState);
    std::erase(atoms, layer.unwanted);
    for (Atom atom : {skipTaskbar, skipPager, layer.wanted}) {
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    }
    WriteAtoms(display, window, netWmState, atoms);
}

// Asks the window manager to change the state of a mapped window.
void SendMappedState(Display *display, ::Window window, bool stayOnTop)
{
    const LayerAtoms layer = LayerFor(display, stayOnTop);
    SendStateMessage(display, window, StateRemove, layer.unwanted, None);
    SendStateMessage(display, window, StateAdd, layer.wanted, None);
    SendStateMessage(display, window, StateAdd, Intern(display, "_NET_WM_STATE_SKIP_TASKBAR"),
                     Intern(display, "_NET_WM_STATE_SKIP_PAGER"));
}

void ApplyState(Display *display, ::Window window, bool stayOnTop)
{
    if (IsMapped(display, window))
        SendMappedState(display, window, stayOnTop);
    else
        WriteUnmappedState(display, window, stayOnTop);
    XFlush(display);
}

std::vector<ScaledMonitor> ScaledMonitors()
{
    std::vector<ScaledMonitor> monitors;
    for (QScreen *screen : QGuiApplication::screens())
        monitors.push_back(ScaledMonitor{screen->geometry(), screen->devicePixelRatio()});
    return monitors;
}

// The window's top-left corner on the root window, in logical pixels.
std::optional<QPoint> ServerPosition(Display *display, ::Window window)
{
    ::Window child = 0;
    int x = 0;
    int y = 0;
    if (XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) == 0)
        return std::nullopt;
    return ToLogicalPixels(QPoint(x, y), ScaledMonitors());
}

// Qt learns a top-level window's position by asking the server when the
// window's own ConfigureNotify arrives. A reparenting window manager
// configures the window inside a new frame before it moves that frame to
// the window's place; a question answered in between gets the frame's
// first place (often 0,0), and since the window never moved from the
// manager's point of view, no further notice corrects it. Qt then maps
// points and centres dialogs with a wrong origin. Once the window is on
// the screen, its real position is given to Qt: the move names the place
// the window already has, so nothing moves.
void AdoptServerPosition(QWidget *window, Display *display, ::Window native)
{
    const std::optional<QPoint> server = ServerPosition(display, native);
    if (server && *server != window->pos())
        window->move(*server);
}

// A window manager removes _NET_WM_STATE from a window it withdraws. When a
// window is shown right after it was hidden, the manager may handle the
// hide only after the state for the next show was written, and the window
// comes up without it. So once the window is on the screen, the state is
// asked for once more, the way a mapped window asks for it, and Qt's idea
// of the position is checked.
void SendStateOnceMapped(QWidget *window)
{
    static const char *const watcherName = "tavrinStateOnceMapped";
    if (window->findChild<QTimer *>(QLatin1String(watcherName), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto *watcher = new QTimer(window);
    watcher->setObjectName(QLatin1String(watcherName));
    watcher->setInterval(20);
    auto age = std::make_shared<QElapsedTimer>();
    age->start();
    QObject::connect(watcher, &QTimer::timeout, window, [window, watcher, age] {
        Display *display = XDisplay();
        const ::Window native = ExistingNativeWindow(window);
        const bool viewable = display != nullptr && native != 0 && OnScreen(display, native);
        if (viewable) {
            SendMappedState(display, native, StaysOnTop(window));
            XFlush(display);
            AdoptServerPosition(window, display, native);
        }
        if (viewable || !window->isVisible() || age->elapsed() > 5000)
            watcher->deleteLater();
    });
    watcher->start();
}

} // namespace

bool Available()
{
    return XDisplay() != nullptr;
}

bool SystemTrayRunning()
{
    Display *display = XDisplay();
    if (display == nullptr)
        return false;
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, Intern(display, selection.constData())) != None;
}

void PrepareLauncherWindow(QWidget *window)
{
    Display *display = XDisplay();
    if (display == nullptr || window == nullptr)
        return;
    const ::Window native = NativeWindow(window);
    if (native == 0)
        return;
    const Atom dock = Intern(display, "_NET_WM_WINDOW_TYPE_DOCK");
    WriteAtoms(display, native, Intern(display, "_NET_WM_WINDOW_TYPE"), {dock});
    const bool mapped = IsMapped(display, native);
    ApplyState(display, native, StaysOnTop(window));
    if (!mapped)
        SendStateOnceMapped(window);
}

void SetStayOnTop(QWidget *window, bool on)
{
    if (window == nullptr)
        return;
    window->setProperty(StayOnTopProperty, on);
    Display *display = XDisplay();
    if (display == nullptr)
        return;
    const ::Window native = ExistingNativeWindow(window);
    if (native == 0)
        return;
    ApplyState(display, native, on);
}

bool StaysOnTop(const QWidget *window)
{
    return window != nullptr && window->property(StayOnTopProperty).toBool();
}

namespace {

// The parent of `window` (0 for a root window, or when the server cannot
// tell).
::Window ParentOf(Display *display, ::Window window)
{
    ::Window root = 0;
    ::Window parent = 0;
    ::Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return 0;
    const XPointer<::Window> freed(children);
    return parent;
}

// The child of the root window that holds `window` (its frame when a
// window manager reparented it).
::Window TopLevelAncestor(Display *display, ::Window window)
{
    const ::Window root = DefaultRootWindow(display);
    for (;;) {
        const ::Window parent = ParentOf(display, window);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

// The frame of the topmost desktop-type window, or 0.
::Window DesktopFrame(Display *display)
{
    const ::Window root = DefaultRootWindow(display);
    const Atom type = Intern(display, "_NET_WM_WINDOW_TYPE");
    const Atom desktop = Intern(display, "_NET_WM_WINDOW_TYPE_DESKTOP");
    const std::vector<::Window> stacking =
        ReadProperty<::Window>(display, root, Intern(display, "_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        const std::vector<Atom> types = ReadAtoms(display, *it, type);
        if (std::find(types.begin(), types.end(), desktop) != types.end())
            return TopLevelAncestor(display, *it);
    }
    return 0;
}

} // namespace

void SetDeviceShape(QWidget *window, const QRegion &devicePixels)
{
    // Through the XCB connection Qt already holds: the shape extension's
    // XCB library is loaded with Qt's X11 support anyway.
    xcb_connection_t *connection = XcbConnection();
    const ::Window native = window != nullptr ? NativeWindow(window) : 0;
    if (connection == nullptr || native == 0)
        return;
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect &r : devicePixels)
        rectangles.push_back(xcb_rectangle_t{static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                                             static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height())});
    // Flush what Xlib holds first, so that the requests keep their order.
    if (Display *display = XDisplay())
        XFlush(display);
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         static_cast<xcb_window_t>(native), 0, 0, static_cast<uint32_t>(rectangles.size()),
                         rectangles.data());
    xcb_flush(connection);
}

void StackUnmanaged(QWidget *window, bool onTop)
{
    Display *display = XDisplay();
    const ::Window native = window != nullptr ? ExistingNativeWindow(window) : 0;
    if (display == nullptr || native == 0)
        return;
    if (onTop) {
        XRaiseWindow(display, native);
    } else if (const ::Window desktop = DesktopFrame(display); desktop != 0) {
        XWindowChanges changes{};
        changes.sibling = desktop;
        changes.stack_mode = Above;
        XConfigureWindow(display, native, CWSibling | CWStackMode, &changes);
    } else {
        XLowerWindow(display, native);
    }
    XFlush(display);
}

QRect WorkArea(const QWidget *window)
{
    QScreen *screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QRect fallback = screen->availableGeometry();

    Display *display = XDisplay();
    if (display == nullptr)
        return fallback;
    const ::Window root = DefaultRootWindow(display);
    const std::vector<long> areas = ReadCardinals(display, root, Intern(display, "_NET_WORKAREA"));
    const std::vector<long> current = ReadCardinals(display, root, Intern(display, "_NET_CURRENT_DESKTOP"));
    const std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current.front());
    if (areas.size() < (desktop + 1) * 4)
        return fallback;
    const long *area = areas.data() + desktop * 4;
    // The property is in device pixels: cut to the screen there, then
    // converted.
    const QRect desktopArea(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                            static_cast<int>(area[3]));
    const ScaledMonitor monitor{screen->geometry(), screen->devicePixelRatio()};
    const QRect screenArea = desktopArea.intersected(DeviceRect(monitor));
    return screenArea.isEmpty() ? fallback : ToLogicalPixels(screenArea, {monitor});
}

QSize PrimaryScreenSize()
{
    return PrimaryMonitor().size();
}

std::vector<QRect> Monitors()
{
    std::vector<QRect> monitors;
    for (QScreen *screen : QGuiApplication::screens())
        monitors.push_back(screen->geometry());
    return monitors;
}

QRect PrimaryMonitor()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QPoint ToDevice(QPoint logical)
{
    return ToDevicePixels(logical, ScaledMonitors());
}

QPoint WindowPosition(const QWidget *window)
{
    if (window == nullptr)
        return {};
    Display *display = XDisplay();
    const ::Window native = ExistingNativeWindow(window);
    if (display == nullptr || native == 0 || !window->isVisible() || !IsMapped(display, native))
        return window->pos();
    return ServerPosition(display, native).value_or(window->pos());
}

void MoveWindow(QWidget *window, QPoint topLeft)
{
    if (window == nullptr)
        return;
    Display *display = XDisplay();
    const ::Window native = ExistingNativeWindow(window);
    if (display == nullptr || native == 0 || !window->isVisible() || !IsMapped(display, native)) {
        window->move(topLeft);
        return;
    }
    if (ServerPosition(display, native) == topLeft)
        return;
    if (window->pos() == topLeft) {
        // Qt believes the window is there already and would send nothing.
        const QPoint device = ToDevice(topLeft);
        XMoveWindow(display, native, device.x(), device.y());
        XFlush(display);
    } else {
        window->move(topLeft);
    }

    // The window manager carries out the move; wait for it, briefly.
    constexpr int MoveWaitMs = 50;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < MoveWaitMs) {
        if (ServerPosition(display, native) == topLeft)
            return;
        QThread::usleep(500);
    }
}

bool HasInputFocus(const QWidget *window)
{
    Display *display = XDisplay();
    const ::Window own = ExistingNativeWindow(window);
    if (display == nullptr || own == 0)
        return window->isActiveWindow();
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // Climb from the focus window to the root: the focus may sit on a child.
    const ::Window root = DefaultRootWindow(display);
    while (focus != 0 && focus != PointerRoot && focus != own) {
        const ::Window parent = ParentOf(display, focus);
        if (parent == root)
            return false;
        focus = parent;
    }
    return focus == own;
}

QPoint PointerPosition()
{
    Display *display = XDisplay();
    if (display == nullptr)
        return QCursor::pos();
    ::Window root = 0;
    ::Window child = 0;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &buttons)
        == False)
        return QCursor::pos();
    return LogicalPixelAt(QPoint(x, y), ScaledMonitors());
}

QString TopLevelNameAt(QPoint globalPos)
{
    QWidget *widget = QApplication::widgetAt(globalPos);
    if (widget == nullptr)
        return {};
    return widget->window()->objectName();
}

bool ThroughXWayland()
{
    Display *display = XDisplay();
    if (display == nullptr)
        return false;
    // XWayland 23.1 and later say so with an extension of their own, and
    // name their outputs after the compositor's (mutter 48: Meta-0); older
    // releases have no such extension but name every output XWAYLAND<n>.
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(display, "XWAYLAND", &opcode, &firstEvent, &firstError) != 0)
        return true;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen *screen) { return screen->name().startsWith(QLatin1String("XWAYLAND")); });
}

} // namespace tavrin::x11
