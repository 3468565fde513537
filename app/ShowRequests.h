#pragma once

// The running launcher's door for a second start from the menu: a Unix
// socket in the user's runtime folder ($XDG_RUNTIME_DIR/tavrin-show, owned
// by the user, mode 0600). A connection carries one command:
//   "show\n"      brings the window into view, answered "shown\n";
//   "toggle\n"    the global shortcut's toggle, answered "toggled\n";
//   "shortcut\n"  grabs the shortcut stored in the launcher's folder anew,
//                 answered "reloaded\n".
// Anything else closes the connection unanswered. Plain POSIX sockets
// watched by the event loop, so the program needs no network library.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace tavrin {

// Full path of the socket.
QString ShowRequestSocketPath();

enum class LauncherRequest { Show, Toggle, ReloadShortcut };

class ShowRequestServer : public QObject {
public:
    explicit ShowRequestServer(std::function<void(LauncherRequest)> onRequest);
    ~ShowRequestServer() override;

    // Starts listening; a socket file left by a copy that ended without
    // removing it is replaced (only the copy holding the single-instance
    // guard listens). Returns false with the reason on stderr when the
    // socket cannot be made.
    bool Listen();

private:
    class Client;
    void Accept();

    std::function<void(LauncherRequest)> onRequest_;
    int listener_ = -1;
    QString path_;
    QSocketNotifier *notifier_ = nullptr;
};

// Asks the running copy to carry out the request; true when it answered
// that it did (within five seconds), false also when no copy listens.
bool SendLauncherRequest(LauncherRequest request);

} // namespace tavrin
