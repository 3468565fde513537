#pragma once

// The single-instance guard: an exclusive flock(2) on a lock file named
// after the guard in a folder only this user can enter. The kernel drops
// the lock when the process ends, however it ends, so no stale lock is ever
// left.
//
// The folder is the first private one of: $XDG_RUNTIME_DIR; tavrin-<uid>
// in the temporary folder ($TMPDIR, else /tmp), created 0700; tavrin in the
// user's cache folder ($XDG_CACHE_HOME, else ~/.cache), created 0700. A
// folder of the temporary folder that is another user's, a symbolic link,
// or open to group or others is passed over, so no other user can hold the
// guard and keep the launcher out.

#include <QString>

namespace tavrin {

class SingleInstance {
public:
    explicit SingleInstance(const QString &guardName);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another process holds the guard. A guard that could not be
    // set up at all (no usable private folder) lets this copy run.
    bool AlreadyRunning() const { return alreadyRunning_; }

    // The lock file in use, or "" when the guard could not be set up.
    const QString &LockPath() const { return lockPath_; }

private:
    int fd_ = -1;
    bool alreadyRunning_ = false;
    QString lockPath_;
};

} // namespace tavrin
