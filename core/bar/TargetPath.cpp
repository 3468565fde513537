#include "bar/TargetPath.h"

#include <QRegularExpression>

namespace tavrin {

QString PathFromDirectory(const QString &path, const QString &directory)
{
    if (path.startsWith(u'/'))
        return path;
    return directory.endsWith(u'/') ? directory + path : directory + u'/' + path;
}

bool HasUrlScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

} // namespace tavrin
