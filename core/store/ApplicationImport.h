#pragma once

// Adding the installed applications to an existing store, for
// `tavrin --import-applications` and the import dialog.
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

#include <QSet>
#include <QString>

#include <vector>

namespace tavrin {

class Database;

// The applications a store has already: what the import skips and the
// import dialog shows as added. An application is present when its desktop
// file is the target of an entry (column position 2 of 软件), or when an
// entry's target is a .desktop file with the same desktop file ID (the
// file's name), wherever that file lies.
class PresentApplications {
public:
    // Reads the targets of every entry. Throws StoreError with SQLite's
    // message when the entries table cannot be read.
    explicit PresentApplications(Database &store);

    bool Contains(const QString &desktopFile) const;
    // Counts the file as present from now on (one just imported).
    void Add(const QString &desktopFile);

private:
    QSet<QString> targets_;
    QSet<QString> desktopIds_;
};

struct ImportCount {
    int entries = 0;    // entries added
    int categories = 0; // categories added for them
};

ImportCount ImportApplications(Database &store, const std::vector<CategoryGroup> &groups);

} // namespace tavrin
