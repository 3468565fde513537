// What a drag from another program brings, and the names its entries get.

#include "bar/DroppedLinks.h"

#include <QStringEncoder>
#include <QStringList>

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

QByteArray Utf16(const QString &text)
{
    return QStringEncoder(QStringEncoder::Utf16LE)(text);
}

QString Joined(const std::vector<DroppedLink> &links)
{
    QStringList parts;
    for (const DroppedLink &link : links)
        parts << link.target + u'|' + link.title;
    return parts.join(u'\n');
}

struct LinksCase {
    const char *name;
    QByteArray uriList;
    QByteArray mozUrl;
    QString text;
    QString expected;
};

} // namespace

TEST(DroppedLinks, EachFormatGivesItsLinksInOrder)
{
    const LinksCase cases[] = {
        {"file manager: files, a folder and a .desktop, CR LF, a comment",
         "# from the file manager\r\nfile:///home/u/My%20Notes.txt\r\nfile:///home/u/%E6%96%87%E6%A1%A3/\r\n"
         "file:///usr/share/applications/org.gnome.Calculator.desktop\r\n",
         {},
         {},
         QStringLiteral(
             "/home/u/My Notes.txt|\n/home/u/文档/|\n/usr/share/applications/org.gnome.Calculator.desktop|")},
        {"browser link in the uri list",
         "https://example.org/a?b=c#d\n",
         {},
         {},
         QStringLiteral("https://example.org/a?b=c#d|")},
        {"uri list wins over the other formats", "file:///etc/hosts\n", Utf16(QStringLiteral("https://x.org\nX")),
         QStringLiteral("https://y.org"), QStringLiteral("/etc/hosts|")},
        {"moz url: address and title pairs",
         {},
         Utf16(QStringLiteral("https://example.org/\nExample Domain\nhttps://debian.org\nDebian")),
         {},
         QStringLiteral("https://example.org/|Example Domain\nhttps://debian.org|Debian")},
        {"plain text: addresses and absolute paths only",
         {},
         {},
         QStringLiteral("https://example.org\nnot a link\n/usr/bin\nrelative/path\n"),
         QStringLiteral("https://example.org|\n/usr/bin|")},
        {"nothing usable", {}, {}, QStringLiteral("just words"), QString()},
        // Found by fuzzing: a file address without a path gave an empty link.
        {"file address without a path",
         "file://\r\nhttps://example.org\r\n",
         {},
         {},
         QStringLiteral("https://example.org|")},
        // Found by fuzzing: a file address with a relative path gave a relative link.
        {"file address with a relative path",
         {},
         {},
         QStringLiteral("file:docs/a.txt\n/usr/bin"),
         QStringLiteral("/usr/bin|")},
    };
    for (const LinksCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Joined(ParseDroppedLinks(c.uriList, c.mozUrl, c.text)).toStdString(), c.expected.toStdString());
    }
}

TEST(DroppedLinks, NamesComeFromTheDesktopFileTheFileTheTitleOrTheHost)
{
    const auto desktopName = [](const QString &path) {
        return path.endsWith(QStringLiteral("calc.desktop")) ? QStringLiteral("计算器") : QString();
    };
    struct Case {
        DroppedLink link;
        QString expected;
    };
    const Case cases[] = {
        {{QStringLiteral("/usr/share/applications/calc.desktop"), {}}, QStringLiteral("计算器")},
        {{QStringLiteral("/usr/share/applications/nameless.desktop"), {}}, QStringLiteral("nameless.desktop")},
        {{QStringLiteral("/home/u/My Notes.txt"), {}}, QStringLiteral("My Notes.txt")},
        {{QStringLiteral("/home/u/文档/"), {}}, QStringLiteral("文档")},
        {{QStringLiteral("/"), {}}, QStringLiteral("/")},
        {{QStringLiteral("//"), {}}, QStringLiteral("//")},
        // Found by fuzzing: more than one slash at the end gave no name.
        {{QStringLiteral("/home/u//"), {}}, QStringLiteral("u")},
        {{QStringLiteral("https://example.org/page"), QStringLiteral("Example Domain")},
         QStringLiteral("Example Domain")},
        {{QStringLiteral("https://example.org/page"), {}}, QStringLiteral("example.org")},
        {{QStringLiteral("mailto:someone@example.org"), {}}, QStringLiteral("mailto:someone@example.org")},
        // Quotes, a line break, |, right-to-left and combining marks stay.
        {{QStringLiteral("/tmp/a'b\"c\n|\u202Ed\u0301"), {}}, QStringLiteral("a'b\"c\n|\u202Ed\u0301")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link.target.toStdString());
        EXPECT_EQ(DroppedEntryName(c.link, desktopName).toStdString(), c.expected.toStdString());
    }
}
