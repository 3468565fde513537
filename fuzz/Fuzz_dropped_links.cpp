// What another program's drag brings: the uri list, the Mozilla URL pairs
// (UTF-16) and plain text, and the names the links get.
// Input: two bytes (little-endian) giving the uri list's length, two the
// moz url's (UTF-16, so it may hold NUL bytes), then the three pieces; the
// rest is the text. Lengths beyond the input are cut.
#include "FuzzInput.h"

#include "bar/DroppedLinks.h"

using tavrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = tavrin::fuzz::InputBytes(data, size);
    if (bytes.size() < 4)
        return 0;
    const auto length = [&](int at) {
        return qsizetype(std::uint8_t(bytes[at])) | qsizetype(std::uint8_t(bytes[at + 1])) << 8;
    };
    qsizetype at = 4;
    const QByteArray uriList = bytes.mid(at, length(0));
    at += uriList.size();
    const QByteArray mozUrl = bytes.mid(at, length(2));
    at += mozUrl.size();
    const QString text = QString::fromUtf8(bytes.mid(at));

    const std::vector<tavrin::DroppedLink> links = tavrin::ParseDroppedLinks(uriList, mozUrl, text);
    for (const tavrin::DroppedLink &link : links) {
        Check(!link.target.isEmpty(), "an empty link");
        const QString name =
            tavrin::DroppedEntryName(link, [](const QString &path) { return path.size() % 2 == 0 ? path : QString(); });
        Check(!name.isEmpty(), "a link without a name");
    }
    // Plain text gives only absolute paths and addresses with a scheme.
    if (uriList.isEmpty() && mozUrl.isEmpty()) {
        for (const tavrin::DroppedLink &link : links)
            Check(link.target.startsWith(u'/') || link.target.contains(u':'), "plain text gave a relative link");
    }
    return 0;
}
