#include "ShowRequests.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrin {

namespace {

struct Command {
    LauncherRequest request;
    QByteArray text;
    QByteArray answer;
};

const Command kCommands[] = {
    {LauncherRequest::Show, QByteArrayLiteral("show\n"), QByteArrayLiteral("shown\n")},
    {LauncherRequest::Toggle, QByteArrayLiteral("toggle\n"), QByteArrayLiteral("toggled\n")},
    {LauncherRequest::ReloadShortcut, QByteArrayLiteral("shortcut\n"), QByteArrayLiteral("reloaded\n")},
};
constexpr int kRequestTimeoutMs = 5000;

const Command &CommandOf(LauncherRequest request)
{
    for (const Command &command : kCommands) {
        if (command.request == request)
            return command;
    }
    return kCommands[0];
}

// The socket address of a path; false when the path does not fit.
bool AddressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

} // namespace

QString ShowRequestSocketPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("tavrin-show"));
}

// One connection: reads the command, answers it or hangs up; a client that
// says nothing is dropped after the request time.
class ShowRequestServer::Client : public QObject {
public:
    Client(int socket, ShowRequestServer &server) : QObject(&server), socket_(socket), server_(server)
    {
        auto *notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(kRequestTimeoutMs, this, [this] { Close(); });
    }
    ~Client() override { ::close(socket_); }

private:
    void Read()
    {
        char bytes[64];
        const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count <= 0) {
            Close();
            return;
        }
        request_.append(bytes, count);
        for (const Command &command : kCommands) {
            if (request_.size() < command.text.size() && command.text.startsWith(request_))
                return; // the rest of the command is on its way
        }
        for (const Command &command : kCommands) {
            if (request_ == command.text) {
                server_.onRequest_(command.request);
                (void)::send(socket_, command.answer.constData(), std::size_t(command.answer.size()), MSG_NOSIGNAL);
            }
        }
        Close();
    }
    void Close()
    {
        if (closed_)
            return;
        closed_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        deleteLater();
    }

    int socket_;
    ShowRequestServer &server_;
    QByteArray request_;
    bool closed_ = false;
};

ShowRequestServer::ShowRequestServer(std::function<void(LauncherRequest)> onRequest) : onRequest_(std::move(onRequest))
{
}

ShowRequestServer::~ShowRequestServer()
{
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(QFile::encodeName(path_).constData());
    }
}

bool ShowRequestServer::Listen()
{
    path_ = ShowRequestSocketPath();
    sockaddr_un address;
    if (!AddressOf(path_, address)) {
        std::fprintf(stderr, "tavrin: cannot listen on %s: the path is too long\n", qPrintable(path_));
        return false;
    }
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool bound = listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (!bound && listener_ >= 0 && errno == EADDRINUSE) {
        // Left by a copy that ended without removing it.
        ::unlink(address.sun_path);
        bound = ::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    // Reading and writing is all a socket needs, for the user alone.
    if (!bound || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(listener_, 4) != 0) {
        std::fprintf(stderr, "tavrin: cannot listen on %s: %s\n", qPrintable(path_), std::strerror(errno));
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Accept(); });
    return true;
}

void ShowRequestServer::Accept()
{
    for (;;) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        new Client(client, *this);
    }
}

bool SendLauncherRequest(LauncherRequest request)
{
    const Command &command = CommandOf(request);
    sockaddr_un address;
    if (!AddressOf(ShowRequestSocketPath(), address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    timeval timeout{kRequestTimeoutMs / 1000, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    QByteArray answer;
    if (::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::send(socket, command.text.constData(), std::size_t(command.text.size()), MSG_NOSIGNAL)
               == ssize_t(command.text.size())) {
        char bytes[16];
        ssize_t count;
        while (answer.size() < command.answer.size() && (count = ::recv(socket, bytes, sizeof bytes, 0)) > 0)
            answer.append(bytes, count);
    }
    ::close(socket);
    return answer == command.answer;
}

} // namespace tavrin
