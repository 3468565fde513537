#pragma once
// Putting new entries into a category at a place, for entries dropped onto
// the bar.
//
// The entries go into the entries table the way the bar reads them: name,
// target and parameters into the columns at positions 1 to 3, whatever
// they are called, plus 分类; other columns keep their defaults. The
// category's order is then written into 排序 as 1, 2, 3 … in the order the
// bar shows, with the new entries at the place asked for. All in one
// transaction: on any error nothing is changed and the StoreError carries
// SQLite's message. The schema is not changed.
//
// Not used by the window yet: dropping onto the bar is still to come.

#include <QString>

#include <vector>

namespace tavrin {

class Database;

struct NewEntry {
    QString name;
    QString target;
    QString parameters;
};

// position: how many of the category's entries come before the new ones;
// beyond the end means at the end.
void InsertEntries(Database &store, const QString &category, int position, const std::vector<NewEntry> &entries);

} // namespace tavrin
