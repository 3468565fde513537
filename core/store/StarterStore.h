#pragma once

// The store a new user folder starts with: the settings row and the
// installed applications grouped into categories.

#include "apps/MenuCategories.h"

#include <QString>

#include <vector>

namespace tavrin {

class Database;

struct StarterSettings {
    QString title = QStringLiteral("Tavrin");
    QString skin = QStringLiteral("动感兰");
    int height = 600;
};

// Creates the three tables in an open, empty store and fills them: one
// settings row (no saved position, both switches off, context menu on),
// one category per group in the given order, and one entry per
// application with its .desktop file as target and no parameters.
// Throws StoreError.
void WriteStarterStore(Database &store, const StarterSettings &settings, const std::vector<CategoryGroup> &groups);

} // namespace tavrin
