#include "startup/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

namespace {

constexpr mode_t PrivateFolderMode = 0700;
constexpr mode_t OwnFileMode = 0600;
constexpr mode_t GroupAndOthers = 0077;

// Creates the folder and its missing parents, each with mode 0700.
void MakeFolders(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix = path.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral(".");
    for (const QString &part : parts) {
        prefix += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(prefix).constData(), PrivateFolderMode) != 0 && errno != EEXIST)
            return;
    }
}

} // namespace

PrivateFolder::PrivateFolder(const QString &path, bool create, LooseMode looseMode) : path_(QDir::cleanPath(path))
{
    if (path_.isEmpty())
        return;
    if (create)
        MakeFolders(path_);
    // O_NOFOLLOW refuses a symbolic link in place of the folder itself.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    bool privateToUser = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
    if (privateToUser && (info.st_mode & GroupAndOthers) != 0)
        privateToUser = looseMode == LooseMode::Tighten && ::fchmod(fd, PrivateFolderMode) == 0;
    if (!privateToUser) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

PrivateFolder::~PrivateFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int PrivateFolder::OpenOwnFile(const QString &name) const
{
    if (fd_ < 0 || name.isEmpty() || name.contains(QLatin1Char('/')))
        return -1;
    // Non-blocking, so a FIFO put in the file's place cannot stall the
    // open; it is refused below like any other file that is not regular.
    const int fd = ::openat(fd_, QFile::encodeName(name).constData(),
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, OwnFileMode);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace tavrin
