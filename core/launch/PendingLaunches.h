#pragma once

// The launches whose start-up feedback is still running, and the rules of
// their ending: a launch ends when a window of its program appears (one
// carrying its startup id, or one of its window class), when the program
// itself says so, or at the latest `timeout` after it began. The busy
// pointer shows while a pending launch began less than BusyMs ago: it
// says the click was taken, and goes even when the program never shows a
// window. Times are milliseconds of one steady clock.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrin {

class PendingLaunches {
public:
    static constexpr std::int64_t DefaultTimeoutMs = 15000;
    static constexpr std::int64_t BusyMs = 5000;

    explicit PendingLaunches(std::int64_t timeoutMs = DefaultTimeoutMs);

    // wmClass may be empty: then only the id tells its window.
    void Add(const QString &id, const QString &wmClass, std::int64_t now);
    // Ends the launch; false when it was not pending.
    bool Remove(const QString &id);
    // The pending launches a new top-level window ends: the one whose id
    // the window carries (_NET_STARTUP_ID), and those whose window class
    // equals the window's WM_CLASS name or class, ignoring case.
    std::vector<QString> MatchWindow(const QString &startupId, const QString &resName, const QString &resClass) const;
    // Ends and returns the launches whose time is up.
    std::vector<QString> TakeExpired(std::int64_t now);

    bool Busy(std::int64_t now) const;
    bool Empty() const { return launches_.empty(); }
    std::vector<QString> Ids() const;
    // The time at which Busy or TakeExpired next answers otherwise (`now`
    // when a launch is already past its time); none when nothing is pending.
    std::optional<std::int64_t> NextChange(std::int64_t now) const;

    std::int64_t TimeoutMs() const { return timeoutMs_; }

private:
    struct Launch {
        QString id;
        QString wmClass;
        std::int64_t began = 0;
    };
    std::vector<Launch> launches_;
    std::int64_t timeoutMs_;
};

// The time a launch's feedback lasts at most, from the value of the
// environment variable TAVRIN_STARTUP_TIMEOUT_MS (milliseconds, for the
// tests): the default when it is unset or no positive number.
std::int64_t StartupTimeoutFrom(const QByteArray &variable);

} // namespace tavrin
