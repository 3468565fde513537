#pragma once

#include "bar/BarBuilder.h"
#include "store/Database.h"

#include <QString>

#include <vector>

namespace tavrin {

// Fills the bar from the store: one header per category in sort order, one
// button per entry of that category in sort order, each with its caption
// (" " + name), its entry hint and its picture. Picture indices count the
// pictures actually appended, across all headers. At the end header 0 (or
// none) becomes active and every header's body is made transparent.
//
// The category name is bound as a value, so any text works as a name. Each
// loop stops when the store runs out of rows, even if the count said more.
// Store errors (StoreError, also from a damaged file while stepping) and
// a count that is no integer (IntegerConversionError) pass to the caller; what was
// built until then stays, with no active header and no transparency.
void PopulateBar(Database &database, BarBuilder &bar);

// The categories whose entries are still to be read, in header order, and
// the picture counter to go on from.
struct PendingEntries {
    struct Category {
        int header;
        QString caption;
    };
    std::vector<Category> categories;
    int imageIndex = 0;
};

// The same bar in two parts, for a start that shows the window first:
// every header and the entries of the first category (the one open at the
// start), with header 0 active and every header transparent; then, once
// the window shows, the entries of the others with the same questions in
// the same order (so with the same buttons and picture indices as
// PopulateBar). Errors pass to the caller as in PopulateBar; what was
// built stays.
PendingEntries PopulateBarOpenCategory(Database &database, BarBuilder &bar);
void PopulateRemainingEntries(Database &database, BarBuilder &bar, const PendingEntries &pending);

} // namespace tavrin
