#include "store/StoreChanges.h"

#include "store/Database.h"

namespace tavrin {

long long StoreChanges::Version() const
{
    const StatementPtr version = store_.Prepare(QStringLiteral("pragma data_version;"));
    return version->Next() ? version->ColumnText(0).toLongLong() : -1;
}

void StoreChanges::MarkSeen()
{
    seen_ = Version();
}

bool StoreChanges::ChangedSinceSeen() const
{
    return Version() != seen_;
}

} // namespace tavrin
