#pragma once

// Tells the window when another program may have written its store, without
// waking the program while nothing happens: the kernel reports changes to
// the store file, to its write-ahead log and to its folder (a journal
// created or removed, the file replaced), and each burst of them asks the
// window to look, once, a moment later. A look that finds the store locked
// asks for another look a second later. Where the file system cannot
// report changes, the window is asked to look once a second.

#include <QObject>
#include <QString>

#include <functional>

class QFileSystemWatcher;
class QTimer;

namespace tavrin {

class StoreFileWatch : public QObject {
public:
    static constexpr int SettleMs = 50;  // from a change to the look
    static constexpr int RetryMs = 1000; // after a look that could not read
    static constexpr int PollMs = 1000;  // without change reports

    // `look` checks the store and returns false when it could not be read.
    StoreFileWatch(const QString &storePath, std::function<bool()> look, QObject *parent = nullptr);

    void Start();
    // Whether the file system reports the store's changes (else: polling).
    bool Reporting() const { return reporting_; }

private:
    void Watch();
    void Look();

    QString storePath_;
    std::function<bool()> look_;
    QFileSystemWatcher *watcher_;
    QTimer *settle_;
    bool reporting_ = false;
};

} // namespace tavrin
