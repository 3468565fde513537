#include "decoders/FileBytes.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {
namespace {

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// A Qt resource (":/..."): compiled into the program, so always a block of
// memory of known size.
std::optional<std::vector<std::uint8_t>> ReadResource(const QString &path, std::int64_t limit, bool wholeFile)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (wholeFile && file.size() > limit)
        return std::nullopt;
    // Asked for no more than is there: read(limit) would set a block of
    // `limit` bytes aside first.
    const QByteArray data = file.read(std::min(file.size(), qint64(limit)));
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

// Reads the first `limit` bytes of a regular file, or all of it when
// `wholeFile` is set and it is no longer than `limit`.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const QString &path, std::int64_t limit, bool wholeFile)
{
    if (path.isEmpty() || limit < 0)
        return std::nullopt;
    if (path.startsWith(QLatin1Char(':')))
        return ReadResource(path, limit, wholeFile);
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting for one; it does not change how a regular file reads.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
        return std::nullopt;
    const std::int64_t size = status.st_size;
    if (wholeFile && size > limit)
        return std::nullopt;
    const std::int64_t wanted = std::min(size, limit);

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(wanted));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break; // the file shrank since fstat: what is there is all of it
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const QString &path, std::int64_t maxBytes)
{
    return ReadRegularFile(path, maxBytes, true);
}

std::optional<std::vector<std::uint8_t>> ReadFileHead(const QString &path, std::int64_t maxBytes)
{
    return ReadRegularFile(path, maxBytes, false);
}

} // namespace tavrin
