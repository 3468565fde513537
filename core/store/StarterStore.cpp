#include "store/StarterStore.h"

#include "store/Database.h"
#include "store/Statements.h"

namespace tavrin {

void WriteStarterStore(Database &store, const StarterSettings &settings, const std::vector<CategoryGroup> &groups)
{
    // All or nothing: a store that fails halfway keeps no half-made tables.
    store.InTransaction(
        [&] {
            store.Execute(sql::CreateSettingsTable);
            store.Execute(sql::CreateCategoriesTable);
            store.Execute(sql::CreateEntriesTable);
            store.Execute(sql::InsertSettings, {settings.title, settings.skin, QString::number(settings.height)});
            int categoryOrder = 0;
            for (const CategoryGroup &group : groups) {
                store.Execute(sql::InsertCategory, {group.name, QString::number(++categoryOrder)});
                int entryOrder = 0;
                for (const InstalledApplication &application : group.applications)
                    store.Execute(sql::InsertEntry, {application.name, application.desktopFile, group.name,
                                                     QString::number(++entryOrder)});
            }
        },
        Database::TransactionStart::Immediate);
}

} // namespace tavrin
