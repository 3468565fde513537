#include "StoreFileWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace tavrin {

StoreFileWatch::StoreFileWatch(const QString &storePath, std::function<bool()> look, QObject *parent)
    : QObject(parent), storePath_(QFileInfo(storePath).absoluteFilePath()), look_(std::move(look)),
      watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this))
{
    settle_->setSingleShot(true);
    connect(settle_, &QTimer::timeout, this, [this] { Look(); });
    const auto changed = [this] {
        Watch(); // a replaced file or a new log needs its watch (again)
        if (!settle_->isActive())
            settle_->start(SettleMs);
    };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
}

void StoreFileWatch::Start()
{
    Watch();
    if (!reporting_) {
        settle_->setSingleShot(false);
        settle_->start(PollMs);
    }
}

void StoreFileWatch::Watch()
{
    const QString folder = QFileInfo(storePath_).absolutePath();
    QStringList wanted{folder, storePath_};
    const QString log = storePath_ + QStringLiteral("-wal");
    if (QFileInfo::exists(log))
        wanted << log;
    const QStringList watched = watcher_->files() + watcher_->directories();
    QStringList missing;
    for (const QString &path : wanted) {
        if (!watched.contains(path))
            missing << path;
    }
    if (!missing.isEmpty())
        watcher_->addPaths(missing);
    reporting_ = watcher_->directories().contains(folder) && watcher_->files().contains(storePath_);
}

void StoreFileWatch::Look()
{
    const bool read = look_ && look_();
    if (!read && reporting_ && !settle_->isActive())
        settle_->start(RetryMs);
}

} // namespace tavrin
