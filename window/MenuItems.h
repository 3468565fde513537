#pragma once

#include <QString>

class QAction;
class QMenu;

namespace tavrin {

// Adds an item whose caption is shown as it stands: an '&' is drawn, not
// taken as an access key.
QAction *AddMenuItem(QMenu &menu, const char *objectName, const QString &caption);

} // namespace tavrin
