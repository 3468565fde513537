#pragma once
// How often each entry was started lately, kept in the store's table
// "launch_counts" (made by the first start counted; a store without it
// simply has no counts). An entry is known by its entry hint (target and
// parameters), so the count follows it when it is renamed or moved to
// another category.
//
// Each row holds the number of starts, a score and the time of the last
// start: the score grows by one with each start and halves every
// HalfLifeDays in between, so an entry started often last week outranks
// one started as often a year ago.
//
// Neither call ever throws or waits for another connection's lock: a
// read-only store, one locked by another program or a damaged table just
// leaves the count uncounted (false) or the scores empty.

#include <QDateTime>
#include <QHash>
#include <QString>

namespace tavrin {

class Database;

namespace launch_counts {

inline constexpr double HalfLifeDays = 14.0;

// Counts one start of the entry with this hint at `now`.
bool CountStart(Database &store, const QString &hint, const QDateTime &now);

// The score of every counted hint as at `now`.
QHash<QString, double> Scores(Database &store, const QDateTime &now);

// A score `ageSeconds` after it was stored.
double Decayed(double score, qint64 ageSeconds);

} // namespace launch_counts
} // namespace tavrin
