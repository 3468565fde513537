#pragma once

// Another program's connection to a store file, in a thread of its own,
// holding the write lock ("begin immediate" or "begin exclusive", with
// whatever it writes while it holds it) from the constructor until it lets
// go: when told (Release), at a time set (ReleaseAfter), or when destroyed.
// Letting go commits what it wrote.

#include <sqlite3.h>

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class StoreLockHolder {
public:
    // `begin` takes the lock, e.g. "begin immediate; update 设置 set n3=5;".
    StoreLockHolder(const QString &path, std::string begin) : begin_(std::move(begin))
    {
        thread_ = std::thread([this, file = path.toStdString()] { Hold(file); });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return state_ != State::Taking; });
    }
    ~StoreLockHolder() { Release(); }
    StoreLockHolder(const StoreLockHolder &) = delete;
    StoreLockHolder &operator=(const StoreLockHolder &) = delete;

    // Whether the lock was taken (else SQLite's message is in Error()).
    bool Holding() const { return state_ == State::Holding; }
    const std::string &Error() const { return error_; }

    // Lets go once `delay` has passed, without waiting for it here.
    void ReleaseAfter(std::chrono::milliseconds delay)
    {
        std::lock_guard lock(mutex_);
        releaseAt_ = std::chrono::steady_clock::now() + delay;
        changed_.notify_all();
    }

    // Lets go now and waits until the connection is closed.
    void Release()
    {
        {
            std::lock_guard lock(mutex_);
            releaseAt_ = std::chrono::steady_clock::now();
            changed_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }

private:
    enum class State { Taking, Holding, Failed };

    void Hold(const std::string &file)
    {
        sqlite3 *connection = nullptr;
        char *message = nullptr;
        const bool taken = sqlite3_open(file.c_str(), &connection) == SQLITE_OK
                           && sqlite3_exec(connection, begin_.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
        {
            std::lock_guard lock(mutex_);
            state_ = taken ? State::Holding : State::Failed;
            if (!taken)
                error_ = message != nullptr ? message : sqlite3_errmsg(connection);
            changed_.notify_all();
        }
        sqlite3_free(message);
        if (taken) {
            std::unique_lock lock(mutex_);
            while (!releaseAt_ || std::chrono::steady_clock::now() < *releaseAt_) {
                if (releaseAt_)
                    changed_.wait_until(lock, *releaseAt_);
                else
                    changed_.wait(lock);
            }
            lock.unlock();
            sqlite3_exec(connection, "commit;", nullptr, nullptr, nullptr);
        }
        sqlite3_close(connection);
    }

    std::string begin_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Taking;
    std::string error_;
    std::optional<std::chrono::steady_clock::time_point> releaseAt_;
    std::thread thread_;
};
