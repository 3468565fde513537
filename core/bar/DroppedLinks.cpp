#include "bar/DroppedLinks.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

namespace tavrin {

namespace {

bool HasScheme(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1;
}

// Appends the link of an address; a file: address without an absolute
// path ("file://", "file:docs/a") names nothing certain and is left out.
void AddAddress(std::vector<DroppedLink> &links, const QString &address, const QString &title = QString())
{
    const QUrl url(address);
    if (!url.isLocalFile()) {
        links.push_back({address, title});
        return;
    }
    const QString path = url.toLocalFile();
    if (path.startsWith(u'/'))
        links.push_back({path, title});
}

std::vector<DroppedLink> FromUriList(const QByteArray &bytes)
{
    std::vector<DroppedLink> links;
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString address = QString::fromUtf8(line);
        if (HasScheme(address))
            AddAddress(links, address);
    }
    return links;
}

std::vector<DroppedLink> FromMozUrl(const QByteArray &bytes)
{
    QString text = QStringDecoder(QStringDecoder::Utf16)(bytes);
    text.remove(u'\r');
    const QStringList lines = text.split(u'\n');
    std::vector<DroppedLink> links;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const QString address = lines.at(i).trimmed();
        if (address.isEmpty() || !HasScheme(address))
            continue;
        AddAddress(links, address, i + 1 < lines.size() ? lines.at(i + 1).trimmed() : QString());
    }
    return links;
}

std::vector<DroppedLink> FromPlainText(const QString &text)
{
    std::vector<DroppedLink> links;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'/'))
            links.push_back({line, QString()});
        else if (HasScheme(line))
            AddAddress(links, line);
    }
    return links;
}

} // namespace

std::vector<DroppedLink> ParseDroppedLinks(const QByteArray &uriList, const QByteArray &mozUrl,
                                           const QString &plainText)
{
    if (!uriList.isEmpty())
        return FromUriList(uriList);
    if (!mozUrl.isEmpty())
        return FromMozUrl(mozUrl);
    return FromPlainText(plainText);
}

QString DroppedEntryName(const DroppedLink &link, const std::function<QString(const QString &)> &desktopName)
{
    const bool local = link.target.startsWith(u'/');
    if (local && link.target.endsWith(QStringLiteral(".desktop")) && desktopName) {
        const QString name = desktopName(link.target);
        if (!name.isEmpty())
            return name;
    }
    if (local) {
        // A folder may come with slashes at the end: its own name counts.
        QString path = link.target;
        while (path.size() > 1 && path.endsWith(u'/'))
            path.chop(1);
        const QString name = QFileInfo(path).fileName();
        return name.isEmpty() ? link.target : name;
    }
    if (!link.title.isEmpty())
        return link.title;
    const QString host = QUrl(link.target).host();
    return host.isEmpty() ? link.target : host;
}

} // namespace tavrin
