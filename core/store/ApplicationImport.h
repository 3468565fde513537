#pragma once

// Adding the installed applications to an existing store, for
// `tavrin --import-applications`.
//
// Every application of the groups whose desktop file is not the target of
// an entry yet (the same file, or a file of the same desktop file ID, the
// name a user's own copy of an entry shares with the system's) becomes an
// entry at the end of the category of its group's name; a category the
// store does not have is added after the last one. Entries are written
// the way the bar reads them: name, target and parameters (empty) into the
// table's columns at positions 1 to 3, whatever they are called, plus 分类
// and 排序; other columns keep their defaults. Order numbers are integers
// one past the largest number already in use there.
//
// All of it is one transaction: on any error nothing is added and the
// StoreError carries SQLite's message. The schema is not changed.

#include "apps/MenuCategories.h"

#include <vector>

namespace tavrin {

class Database;

struct ImportCount {
    int entries = 0;    // entries added
    int categories = 0; // categories added for them
};

ImportCount ImportApplications(Database &store, const std::vector<CategoryGroup> &groups);

} // namespace tavrin
