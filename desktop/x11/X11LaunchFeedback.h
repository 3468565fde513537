#pragma once

// Start-up feedback on X11 (core/launch/LaunchFeedback.h): each launch
// gets a startup id, the desktop gets a "new:" message for it on the root
// window, and a "remove:" once the launch is over, which is
//   - when a top-level window carrying the id in _NET_STARTUP_ID (its own
//     or its client leader's) or of the entry's StartupWMClass appears in
//     the window manager's _NET_CLIENT_LIST;
//   - when the started program sends "remove:" itself (then it is not sent
//     again);
//   - or at the latest after the timeout (15 s; TAVRIN_STARTUP_TIMEOUT_MS
//     sets another, for the tests).
// Everything is read through Qt's own XCB connection: the root window's
// property changes and client messages come to every client that selected
// PropertyChangeMask there, as Qt does, and a native event filter sees them.
// The timestamp of a launch is the X server time of the user's last click
// or key press that Qt delivered (on X11 the input events carry the server
// time), which is the click that started it.

#include "launch/LaunchFeedback.h"
#include "launch/PendingLaunches.h"
#include "launch/StartupMessage.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace tavrin::x11 {

class X11LaunchFeedback final : public QObject, public LaunchFeedback, private QAbstractNativeEventFilter {
public:
    // Needs the X display (XcbConnection() not null).
    explicit X11LaunchFeedback(std::int64_t timeoutMs);
    // Launches still pending are ended: their "remove:" is sent.
    ~X11LaunchFeedback() override;
    X11LaunchFeedback(const X11LaunchFeedback &) = delete;
    X11LaunchFeedback &operator=(const X11LaunchFeedback &) = delete;

    QString Begin(const LaunchDescription &launch) override;
    void Cancel(const QString &id) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    void Send(const StartupMessage &message);
    void SendRemove(const QString &id);
    void ClientListChanged();
    std::vector<std::uint32_t> ClientList();
    // Ends the launches whose time has come, tells a change of the busy
    // state and sets the timer for the next one.
    void Update();
    std::int64_t Now() const { return clock_.elapsed(); }

    xcb_connection_t *connection_;
    std::uint32_t root_ = 0;
    int screen_ = 0;
    std::uint32_t beginAtom_ = 0;
    std::uint32_t infoAtom_ = 0;
    std::uint32_t clientListAtom_ = 0;
    std::uint32_t startupIdAtom_ = 0;
    std::uint32_t currentDesktopAtom_ = 0;
    std::uint32_t clientLeaderAtom_ = 0;

    PendingLaunches pending_;
    StartupMessageAssembler assembler_;
    // The windows of _NET_CLIENT_LIST when last read, while launches are
    // pending: only windows that come after a launch can end it.
    std::optional<std::vector<std::uint32_t>> knownClients_;
    QElapsedTimer clock_;
    QTimer timer_;
    std::uint32_t inputTime_ = 0;  // of the last click or key Qt delivered
    std::uint32_t serverTime_ = 0; // the latest time of any event seen
    std::uint32_t counter_ = 0;
    bool busy_ = false;
};

// The feedback of this session: X11's on an X display, none on a Wayland
// session with the layer shell or without a display.
std::unique_ptr<LaunchFeedback> MakeLaunchFeedback();

} // namespace tavrin::x11
