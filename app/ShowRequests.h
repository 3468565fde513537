#pragma once

// The running launcher's door for a second start from the menu: a local
// socket in the user's runtime folder ($XDG_RUNTIME_DIR/tavrin-show, owned
// by the user, mode 0600). It accepts one command, "show", which brings the
// window into view; anything else closes the connection.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace tavrin {

// Full path of the socket.
QString ShowRequestSocketPath();

class ShowRequestServer : public QObject {
    Q_OBJECT

public:
    explicit ShowRequestServer(std::function<void()> onShow);

    // Starts listening; a socket file left by a copy that ended without
    // removing it is replaced (only the copy holding the single-instance
    // guard listens). Returns false with the reason on stderr when the
    // socket cannot be made.
    bool Listen();

private:
    void Accept();
    void Answer(QLocalSocket *client);

    std::function<void()> onShow_;
    QLocalServer *server_;
};

// Asks the running copy to show its window; true when it answered that it
// did.
bool SendShowRequest();

} // namespace tavrin
