#pragma once
// A read-only speed-up for filling the bar from a store with many
// categories.
//
// The bar asks the entries table once per category for the count and the
// entries of that category. The table has no index, so every question
// reads the whole table: 10,000 categories cost 20,000 full scans.
//
// While an IndexedEntryCopy lives, the connection has a copy of the entries
// table in its temporary schema, made from the table's own CREATE
// statement (same columns, types, collations, constraints), filled in the
// original row order, with an index on (category, order). SQLite resolves
// an unqualified table name in the temporary schema first, so the very
// same statement texts read the copy and get the same rows in the same
// order, quickly. The copy is dropped when the object goes, so nothing
// written afterwards can land in it.
//
// Where the copy cannot be made (no such table, a table that is not a
// plain table, a locked or unreadable store, a statement of the connection
// still in the middle of its result, any SQLite error) nothing is
// left behind and the statements read the original table as before, with
// the original's errors. Construction and destruction never throw.

#include "store/Database.h"

#include <cstdint>

namespace tavrin {

class IndexedEntryCopy {
public:
    explicit IndexedEntryCopy(Database &database);
    ~IndexedEntryCopy();
    IndexedEntryCopy(const IndexedEntryCopy &) = delete;
    IndexedEntryCopy &operator=(const IndexedEntryCopy &) = delete;

    // Whether the statements now read the indexed copy.
    bool Active() const { return active_; }

    // Whether a copy is worth making for `questions` questions, each of
    // which reads the whole entries table without it: the copy costs a
    // temporary database (a page cache and a b-tree of its own, some
    // 150 kB) and about ten readings of the table, so a small store is
    // read faster and in less memory as it is. False when the table
    // cannot be counted (the questions then meet the same error).
    static bool PaysOff(Database &database, std::int64_t questions);
    // The smallest number of rows read in all (questions x rows) for
    // which PaysOff holds.
    static constexpr std::int64_t RowReadsWorthACopy = 20000;

private:
    void Drop() noexcept;

    Database &database_;
    bool active_ = false;
};

} // namespace tavrin
