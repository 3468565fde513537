#include "MenuItems.h"

#include <QAction>
#include <QMenu>

namespace tavrin {

QAction *AddMenuItem(QMenu &menu, const char *objectName, const QString &caption)
{
    QString shown = caption;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction *item = menu.addAction(shown);
    item->setObjectName(QString::fromLatin1(objectName));
    return item;
}

} // namespace tavrin
