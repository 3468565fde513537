#include "find/FindItems.h"

#include "bar/ClassifyTarget.h"
#include "bar/TargetPath.h"
#include "find/DesktopNames.h"

#include <QUrl>

namespace tavrin {

namespace {

QString LastComponent(QString path)
{
    while (path.endsWith(u'/') || path.endsWith(u'\\'))
        path.chop(1);
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

// The local file a target names: a path as it is, a file: URL's path.
QString LocalPath(const QString &target)
{
    if (!HasUrlScheme(target))
        return target;
    const QUrl url(target);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

QString TargetFileName(const QString &target)
{
    const QString text = target.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1String("::{")))
        return {};
    if (StartsWithAsciiNoCase(text, QStringLiteral("www.")))
        return text.left(text.indexOf(u'/'));
    if (!HasUrlScheme(text))
        return LastComponent(text);
    const QUrl url(text);
    if (url.isLocalFile())
        return LastComponent(url.toLocalFile());
    if (!url.host().isEmpty())
        return url.host();
    return LastComponent(url.path());
}

FindItem FindItemForEntry(const QString &caption, const QString &category, const QString &target,
                          const QString &language)
{
    FindItem item;
    item.caption = caption;
    item.category = category;
    item.fileName = TargetFileName(target);
    const QString path = LocalPath(target.trimmed());
    if (path.endsWith(QLatin1String(".desktop"))) {
        if (std::optional<QStringList> names = ReadDesktopNames(path, language))
            item.desktopNames = std::move(*names);
    }
    return item;
}

} // namespace tavrin
