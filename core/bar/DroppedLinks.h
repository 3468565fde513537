#pragma once

// What a drag from another program brings to the bar, as links to turn
// into entries: files, folders, .desktop files and web addresses.
//
// The formats, the first one present wins:
//   text/uri-list   RFC 2483: one URI a line, CR LF or LF, "#" lines are
//                   comments (file managers, browsers);
//   text/x-moz-url  UTF-16: the address, a line break, the page's title,
//                   repeated per link (Firefox and its kin);
//   text/plain      one address a line; only lines that are an absolute
//                   path or an address with a scheme count.
// file: URIs become local paths (percent-decoding undone); other addresses
// stay as they were sent.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace tavrin {

struct DroppedLink {
    QString target; // a local path or an address
    QString title;  // the page title a browser sent, else empty
};

std::vector<DroppedLink> ParseDroppedLinks(const QByteArray &uriList, const QByteArray &mozUrl,
                                           const QString &plainText);

// The name a dropped link gets as an entry: for a .desktop file its Name in
// the user's language (desktopName(path), empty when it has none), else
// the file or folder name, else the title the browser sent, else the
// address's host, else the target itself.
QString DroppedEntryName(const DroppedLink &link, const std::function<QString(const QString &)> &desktopName);

} // namespace tavrin
