#pragma once

// The installed applications as GIO finds them: the .desktop files under
// $XDG_DATA_HOME/applications and every $XDG_DATA_DIRS/applications, each
// desktop file ID once, without those the menu does not show (NoDisplay,
// Hidden, OnlyShowIn/NotShowIn, a missing TryExec program).

#include "apps/InstalledApplications.h"

namespace tavrin {

class GioApplicationSource : public ApplicationSource {
public:
    std::vector<InstalledApplication> Applications() const override;
};

} // namespace tavrin
