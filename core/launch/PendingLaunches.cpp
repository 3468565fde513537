#include "launch/PendingLaunches.h"

#include <QByteArray>

#include <algorithm>

namespace tavrin {

PendingLaunches::PendingLaunches(std::int64_t timeoutMs) : timeoutMs_(timeoutMs) {}

void PendingLaunches::Add(const QString &id, const QString &wmClass, std::int64_t now)
{
    Remove(id);
    launches_.push_back({id, wmClass, now});
}

bool PendingLaunches::Remove(const QString &id)
{
    return std::erase_if(launches_, [&](const Launch &launch) { return launch.id == id; }) > 0;
}

std::vector<QString> PendingLaunches::MatchWindow(const QString &startupId, const QString &resName,
                                                  const QString &resClass) const
{
    const auto sameClass = [](const QString &wanted, const QString &seen) {
        return !seen.isEmpty() && wanted.compare(seen, Qt::CaseInsensitive) == 0;
    };
    std::vector<QString> ended;
    for (const Launch &launch : launches_) {
        const bool byId = !startupId.isEmpty() && launch.id == startupId;
        const bool byClass =
            !launch.wmClass.isEmpty() && (sameClass(launch.wmClass, resName) || sameClass(launch.wmClass, resClass));
        if (byId || byClass)
            ended.push_back(launch.id);
    }
    return ended;
}

std::vector<QString> PendingLaunches::TakeExpired(std::int64_t now)
{
    std::vector<QString> expired;
    std::erase_if(launches_, [&](const Launch &launch) {
        if (now - launch.began < timeoutMs_)
            return false;
        expired.push_back(launch.id);
        return true;
    });
    return expired;
}

bool PendingLaunches::Busy(std::int64_t now) const
{
    return std::any_of(launches_.begin(), launches_.end(),
                       [&](const Launch &launch) { return now - launch.began < BusyMs; });
}

std::vector<QString> PendingLaunches::Ids() const
{
    std::vector<QString> ids;
    for (const Launch &launch : launches_)
        ids.push_back(launch.id);
    return ids;
}

std::optional<std::int64_t> PendingLaunches::NextChange(std::int64_t now) const
{
    std::optional<std::int64_t> next;
    const auto consider = [&](std::int64_t time) {
        if (time > now && (!next || time < *next))
            next = time;
    };
    for (const Launch &launch : launches_) {
        consider(launch.began + BusyMs);
        consider(launch.began + timeoutMs_);
    }
    // A launch already past its time ends at once.
    if (std::any_of(launches_.begin(), launches_.end(),
                    [&](const Launch &launch) { return now - launch.began >= timeoutMs_; }))
        next = now;
    return next;
}

std::int64_t StartupTimeoutFrom(const QByteArray &variable)
{
    bool ok = false;
    const qlonglong value = variable.trimmed().toLongLong(&ok);
    return ok && value > 0 ? std::int64_t(value) : PendingLaunches::DefaultTimeoutMs;
}

} // namespace tavrin
