#include "x11/X11LaunchFeedback.h"

#include "wayland/LayerWindow.h"
#include "x11/XcbConnection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QInputEvent>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tavrin::x11 {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

std::uint32_t Intern(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

std::uint32_t RootOfScreen(xcb_connection_t *connection, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    return screens.data ? screens.data->root : std::uint32_t(XCB_WINDOW_NONE);
}

using PropertyCookie = xcb_get_property_cookie_t;

PropertyCookie AskProperty(xcb_connection_t *connection, std::uint32_t window, std::uint32_t property)
{
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
}

// The property's bytes; empty when it is missing.
QByteArray PropertyBytes(xcb_connection_t *connection, PropertyCookie cookie)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

std::vector<std::uint32_t> PropertyItems(xcb_connection_t *connection, PropertyCookie cookie)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *items = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// A text property, up to its first zero byte.
QString PropertyText(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

// Event types whose time sits where the key press event has it: key and
// button presses and releases, motion, enter and leave.
bool CarriesInputTime(std::uint8_t type)
{
    return type >= XCB_KEY_PRESS && type <= XCB_LEAVE_NOTIFY;
}

} // namespace

X11LaunchFeedback::X11LaunchFeedback(std::int64_t timeoutMs) : connection_(XcbConnection()), pending_(timeoutMs)
{
    screen_ = XcbScreenNumber();
    root_ = RootOfScreen(connection_, screen_);
    beginAtom_ = Intern(connection_, "_NET_STARTUP_INFO_BEGIN");
    infoAtom_ = Intern(connection_, "_NET_STARTUP_INFO");
    clientListAtom_ = Intern(connection_, "_NET_CLIENT_LIST");
    startupIdAtom_ = Intern(connection_, "_NET_STARTUP_ID");
    currentDesktopAtom_ = Intern(connection_, "_NET_CURRENT_DESKTOP");
    clientLeaderAtom_ = Intern(connection_, "WM_CLIENT_LEADER");
    // Qt selects the root window's property changes already; made sure of
    // here, keeping the rest of its mask.
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, root_), nullptr));
    if (attributes && (attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE) == 0) {
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    }
    clock_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Update(); });
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
}

X11LaunchFeedback::~X11LaunchFeedback()
{
    // Qt's connection goes with the application object.
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    application->removeNativeEventFilter(this);
    application->removeEventFilter(this);
    for (const QString &id : pending_.Ids())
        SendRemove(id);
}

QString X11LaunchFeedback::Begin(const LaunchDescription &launch)
{
    const std::uint32_t time = inputTime_ != 0 ? inputTime_ : serverTime_;
    const QString id = MakeStartupId(QStringLiteral("tavrin"), QCoreApplication::applicationPid(),
                                     QSysInfo::machineHostName(), launch.bin, ++counter_, time);
    if (!knownClients_)
        knownClients_ = ClientList();

    const std::vector<std::uint32_t> desktop =
        PropertyItems(connection_, AskProperty(connection_, root_, currentDesktopAtom_));
    StartupMessage message{QStringLiteral("new"),
                           {{QStringLiteral("ID"), id},
                            {QStringLiteral("NAME"), launch.name},
                            {QStringLiteral("SCREEN"), QString::number(screen_)},
                            {QStringLiteral("BIN"), launch.bin},
                            {QStringLiteral("ICON"), launch.icon},
                            {QStringLiteral("DESKTOP"), desktop.empty() ? QString() : QString::number(desktop.front())},
                            {QStringLiteral("WMCLASS"), launch.wmClass},
                            {QStringLiteral("TIMESTAMP"), QString::number(time)}}};
    Send(message);
    pending_.Add(id, launch.wmClass, Now());
    Update();
    return id;
}

void X11LaunchFeedback::Cancel(const QString &id)
{
    if (pending_.Remove(id))
        SendRemove(id);
    Update();
}

// The messages, as the desktop's other launchers send them: a window of
// their own names the pieces and goes right after.
void X11LaunchFeedback::Send(const StartupMessage &message)
{
    const xcb_window_t window = xcb_generate_id(connection_);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    bool first = true;
    for (const StartupChunk &chunk : StartupMessageChunks(StartupMessageText(message))) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = first ? beginAtom_ : infoAtom_;
        std::copy(chunk.begin(), chunk.end(), event.data.data8);
        xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
        first = false;
    }
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
}

void X11LaunchFeedback::SendRemove(const QString &id)
{
    Send(StartupMessage{QStringLiteral("remove"), {{QStringLiteral("ID"), id}}});
}

std::vector<std::uint32_t> X11LaunchFeedback::ClientList()
{
    return PropertyItems(connection_, AskProperty(connection_, root_, clientListAtom_));
}

// The windows new on the list since it was last read, each asked for its
// startup id, class and client leader at once; then the leaders of those
// without an id of their own.
void X11LaunchFeedback::ClientListChanged()
{
    std::vector<std::uint32_t> clients = ClientList();
    std::vector<std::uint32_t> added;
    for (const std::uint32_t window : clients) {
        if (std::find(knownClients_->begin(), knownClients_->end(), window) == knownClients_->end())
            added.push_back(window);
    }
    knownClients_ = std::move(clients);

    struct Asked {
        PropertyCookie id, wmClass, leader;
    };
    std::vector<Asked> asked;
    for (const std::uint32_t window : added)
        asked.push_back({AskProperty(connection_, window, startupIdAtom_),
                         AskProperty(connection_, window, XCB_ATOM_WM_CLASS),
                         AskProperty(connection_, window, clientLeaderAtom_)});
    for (const Asked &window : asked) {
        QString startupId = PropertyText(PropertyBytes(connection_, window.id));
        const QByteArray wmClass = PropertyBytes(connection_, window.wmClass);
        const std::vector<std::uint32_t> leader = PropertyItems(connection_, window.leader);
        if (startupId.isEmpty() && !leader.empty())
            startupId =
                PropertyText(PropertyBytes(connection_, AskProperty(connection_, leader.front(), startupIdAtom_)));
        const qsizetype split = wmClass.indexOf('\0');
        const QString resName = PropertyText(wmClass);
        const QString resClass = split < 0 ? QString() : PropertyText(wmClass.mid(split + 1));
        for (const QString &ended : pending_.MatchWindow(startupId, resName, resClass)) {
            pending_.Remove(ended);
            SendRemove(ended);
        }
    }
    Update();
}

void X11LaunchFeedback::Update()
{
    const std::int64_t now = Now();
    for (const QString &id : pending_.TakeExpired(now))
        SendRemove(id);
    if (pending_.Empty())
        knownClients_.reset();
    const bool busy = pending_.Busy(now);
    if (busy != busy_) {
        busy_ = busy;
        if (OnBusyChanged)
            OnBusyChanged(busy);
    }
    if (const std::optional<std::int64_t> next = pending_.NextChange(now))
        timer_.start(int(std::clamp<std::int64_t>(*next - now, 0, 24 * 3600 * 1000)));
    else
        timer_.stop();
}

bool X11LaunchFeedback::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        if (const auto timestamp = static_cast<QInputEvent *>(event)->timestamp(); timestamp != 0)
            inputTime_ = std::uint32_t(timestamp);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// The events stay Qt's: nothing is filtered out.
bool X11LaunchFeedback::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (CarriesInputTime(type)) {
        serverTime_ = static_cast<const xcb_key_press_event_t *>(message)->time;
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
        serverTime_ = property->time;
        if (property->window == root_ && property->atom == clientListAtom_ && knownClients_)
            ClientListChanged();
    } else if (type == XCB_CLIENT_MESSAGE) {
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->format != 8 || (client->type != beginAtom_ && client->type != infoAtom_))
            return false;
        StartupChunk piece;
        std::copy_n(client->data.data8, StartupChunkBytes, piece.begin());
        const std::optional<QByteArray> text = assembler_.Add(client->window, client->type == beginAtom_, piece);
        if (!text)
            return false;
        // The program ended its own start-up (or this is our own message,
        // for a launch that has ended already).
        const std::optional<StartupMessage> received = ParseStartupMessage(*text);
        if (received && received->kind == u"remove" && pending_.Remove(received->Value(QStringLiteral("ID"))))
            Update();
    }
    return false;
}

std::unique_ptr<LaunchFeedback> MakeLaunchFeedback()
{
    if (wayland::LayerShellSession() || XcbConnection() == nullptr)
        return std::make_unique<NoLaunchFeedback>();
    return std::make_unique<X11LaunchFeedback>(StartupTimeoutFrom(qgetenv("TAVRIN_STARTUP_TIMEOUT_MS")));
}

} // namespace tavrin::x11
