#include "store/LaunchCounts.h"

#include "store/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>

namespace tavrin::launch_counts {

namespace {

const QString CreateTable = QStringLiteral("CREATE TABLE IF NOT EXISTS launch_counts ("
                                           "hint TEXT PRIMARY KEY NOT NULL, "
                                           "launches INTEGER NOT NULL, "
                                           "score REAL NOT NULL, "
                                           "last_started INTEGER NOT NULL)");

bool TableExists(Database &store)
{
    const StatementPtr query =
        store.Prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'launch_counts'"));
    return query->Next();
}

// The write lock of another connection is not waited for: a start is
// never held up by its count.
class NoLockWait {
public:
    explicit NoLockWait(Database &store) : store_(store), wait_(store.WriteWait())
    {
        store_.SetWriteWait(std::chrono::milliseconds(0));
    }
    ~NoLockWait() { store_.SetWriteWait(wait_); }
    NoLockWait(const NoLockWait &) = delete;
    NoLockWait &operator=(const NoLockWait &) = delete;

private:
    Database &store_;
    std::chrono::milliseconds wait_;
};

} // namespace

double Decayed(double score, qint64 ageSeconds)
{
    if (ageSeconds <= 0)
        return score;
    const double days = double(ageSeconds) / 86400.0;
    return score * std::exp2(-days / HalfLifeDays);
}

bool CountStart(Database &store, const QString &hint, const QDateTime &now)
{
    if (!store.Connected())
        return false;
    const qint64 seconds = now.toSecsSinceEpoch();
    try {
        NoLockWait noWait(store);
        store.InTransaction(
            [&] {
                store.Execute(CreateTable);
                double score = 0.0;
                qint64 launches = 0;
                {
                    const StatementPtr row = store.Prepare(
                        QStringLiteral("SELECT launches, score, last_started FROM launch_counts WHERE hint = ?"));
                    row->BindText(1, hint);
                    if (row->Next()) {
                        launches = row->ColumnInteger(0);
                        const double stored = sqlite3_column_double(row->Handle(), 1);
                        score = std::isfinite(stored) && stored > 0 ? Decayed(stored, seconds - row->ColumnInteger(2))
                                                                    : 0.0;
                    }
                }
                const StatementPtr write = store.Prepare(QStringLiteral(
                    "INSERT OR REPLACE INTO launch_counts (hint, launches, score, last_started) VALUES (?, ?, ?, ?)"));
                write->BindText(1, hint);
                write->BindInteger(2, launches < 0 ? 1 : launches + 1);
                sqlite3_bind_double(write->Handle(), 3, score + 1.0);
                write->BindInteger(4, seconds);
                if (write->Step() != SQLITE_DONE)
                    store.RaiseLastError();
            },
            Database::TransactionStart::Immediate);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QHash<QString, double> Scores(Database &store, const QDateTime &now)
{
    QHash<QString, double> scores;
    if (!store.Connected())
        return scores;
    const qint64 seconds = now.toSecsSinceEpoch();
    try {
        if (!TableExists(store))
            return scores;
        const StatementPtr rows = store.Prepare(QStringLiteral("SELECT hint, score, last_started FROM launch_counts"));
        while (rows->Next()) {
            const double stored = sqlite3_column_double(rows->Handle(), 1);
            if (!std::isfinite(stored) || stored <= 0)
                continue;
            scores.insert(rows->ColumnText(0), Decayed(stored, seconds - rows->ColumnInteger(2)));
        }
    } catch (const std::exception &) {
        scores.clear();
    }
    return scores;
}

} // namespace tavrin::launch_counts
