#include "startup/SingleInstance.h"

#include "startup/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace tavrin {

namespace {

QString Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? QFile::decodeName(value) : QString();
}

// The user's cache folder: $XDG_CACHE_HOME when it is an absolute path,
// else ~/.cache.
QString CacheFolder()
{
    const QString cache = Environment("XDG_CACHE_HOME");
    if (QDir::isAbsolutePath(cache))
        return cache;
    return QDir::homePath() + QStringLiteral("/.cache");
}

struct Candidate {
    QString path;
    bool create;
    PrivateFolder::LooseMode looseMode;
};

std::vector<Candidate> Candidates()
{
    std::vector<Candidate> candidates;
    const QString runtime = Environment("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        candidates.push_back({runtime, false, PrivateFolder::LooseMode::Refuse});
    candidates.push_back(
        {QDir::tempPath() + QStringLiteral("/tavrin-%1").arg(::getuid()), true, PrivateFolder::LooseMode::Refuse});
    candidates.push_back({CacheFolder() + QStringLiteral("/tavrin"), true, PrivateFolder::LooseMode::Tighten});
    return candidates;
}

} // namespace

SingleInstance::SingleInstance(const QString &guardName)
{
    for (const Candidate &candidate : Candidates()) {
        const PrivateFolder folder(candidate.path, candidate.create, candidate.looseMode);
        // The lock file is opened close-on-exec: programs started from the
        // launcher must not inherit the lock and keep it after the
        // launcher has gone.
        fd_ = folder.OpenOwnFile(guardName);
        if (fd_ >= 0) {
            lockPath_ = folder.Path() + QLatin1Char('/') + guardName;
            break;
        }
    }
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        alreadyRunning_ = true;
}

SingleInstance::~SingleInstance()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace tavrin
