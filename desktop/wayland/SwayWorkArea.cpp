#include "wayland/SwayWorkArea.h"

#include "docking/SwayWorkspaces.h"

#include <QElapsedTimer>
#include <QScreen>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrin::wayland {

namespace {

constexpr int AnswerWaitMs = 200;
constexpr qint64 KeptMs = 1000;

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Reads exactly `size` bytes before the deadline runs out.
bool ReadExactly(int fd, QByteArray &into, int size, const QElapsedTimer &since)
{
    into.resize(size);
    int done = 0;
    while (done < size) {
        const qint64 left = AnswerWaitMs - since.elapsed();
        if (left <= 0)
            return false;
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = ::recv(fd, into.data() + done, static_cast<std::size_t>(size - done), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<int>(got);
    }
    return true;
}

std::optional<QByteArray> AskWorkspaces(const char *path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path)
        return std::nullopt;
    std::strcpy(address.sun_path, path);
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Fd() < 0)
        return std::nullopt;
    // A local stream socket connects at once or not at all.
    if (::connect(socket.Fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return std::nullopt;
    const QByteArray request = SwayIpcRequest(SwayGetWorkspaces);
    if (::send(socket.Fd(), request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL)
        != request.size())
        return std::nullopt;
    QElapsedTimer since;
    since.start();
    QByteArray header;
    if (!ReadExactly(socket.Fd(), header, SwayIpcHeaderSize, since))
        return std::nullopt;
    const std::optional<std::uint32_t> length = SwayIpcReplyLength(header, SwayGetWorkspaces);
    QByteArray payload;
    if (!length || !ReadExactly(socket.Fd(), payload, static_cast<int>(*length), since))
        return std::nullopt;
    return payload;
}

struct KeptAnswer {
    QString output;
    std::optional<QRect> area;
    QElapsedTimer age;
};

} // namespace

std::optional<QRect> SwayWorkArea(const QScreen *screen)
{
    const char *path = std::getenv("SWAYSOCK");
    if (screen == nullptr || path == nullptr || *path == '\0')
        return std::nullopt;
    static KeptAnswer kept;
    const QString output = screen->name();
    if (kept.age.isValid() && kept.age.elapsed() < KeptMs && kept.output == output)
        return kept.area;
    const std::optional<QByteArray> payload = AskWorkspaces(path);
    kept.output = output;
    kept.area = payload ? VisibleWorkspaceArea(*payload, output) : std::nullopt;
    kept.age.start();
    return kept.area;
}

} // namespace tavrin::wayland
