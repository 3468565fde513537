#include "bar/DesktopEntry.h"
#include "find/DesktopNames.h"
#include "find/FindItems.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tavrin {
namespace {

const QByteArray Firefox = "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Firefox\n"
                           "Name[zh_CN]=火狐浏览器\n"
                           "GenericName=Web Browser\n"
                           "GenericName[de]=Webbrowser\n"
                           "Keywords=Internet;WWW;\n"
                           "Keywords[de]=Internet;Netz;;Surfen;\n"
                           "Exec=firefox %u\n"
                           "[Desktop Action new-window]\n"
                           "Name=New Window\n";

TEST(DesktopNamesTest, ReadsTheNamesInTheLanguageGivenThenTheUntranslatedOnes)
{
    EXPECT_EQ(ParseDesktopNames(Firefox, QStringLiteral("zh_CN.UTF-8")),
              (QStringList{QStringLiteral("火狐浏览器"), QStringLiteral("Web Browser"), QStringLiteral("Internet"),
                           QStringLiteral("WWW"), QStringLiteral("Firefox")}));
    // GLib's fallback: de_AT to de; no empty keyword, none twice.
    EXPECT_EQ(ParseDesktopNames(Firefox, QStringLiteral("de_AT")),
              (QStringList{QStringLiteral("Firefox"), QStringLiteral("Webbrowser"), QStringLiteral("Internet"),
                           QStringLiteral("Netz"), QStringLiteral("Surfen"), QStringLiteral("Web Browser")}));
    EXPECT_EQ(ParseDesktopNames(Firefox, QStringLiteral("C")),
              (QStringList{QStringLiteral("Firefox"), QStringLiteral("Web Browser"), QStringLiteral("Internet"),
                           QStringLiteral("WWW")}));
}

// Without a language given, the user's: GLib takes LANGUAGE first.
TEST(DesktopNamesTest, TheUsersLanguageIsTheDefault)
{
    const QByteArray before = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "zh_CN:de");
    const std::optional<QStringList> names = ParseDesktopNames(Firefox);
    qputenv("LANGUAGE", before);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->value(0), QStringLiteral("火狐浏览器"));
    EXPECT_EQ(names->value(1), QStringLiteral("Webbrowser"));
}

TEST(DesktopNamesTest, TextsThatAreNoDesktopEntryGiveNothing)
{
    EXPECT_FALSE(ParseDesktopNames(QByteArray()).has_value());
    EXPECT_FALSE(ParseDesktopNames("[Desktop Action x]\nName=X\n[Desktop Entry]\nName=Y\n").has_value());
    EXPECT_FALSE(ParseDesktopNames("Name=X\n").has_value());
    EXPECT_FALSE(ParseDesktopNames("[Desktop Entry]\nName X\n").has_value());
    EXPECT_EQ(ParseDesktopNames("[Desktop Entry]\nType=Application\n"), QStringList());
}

class FindItemsFiles : public ::testing::Test {
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir folder;
};

TEST_F(FindItemsFiles, DesktopEntryTargetsBringTheirNames)
{
    const QString path = Write(QStringLiteral("firefox.desktop"), Firefox);
    const FindItem item =
        FindItemForEntry(QStringLiteral("Browser"), QStringLiteral("Web"), path, QStringLiteral("zh_CN"));
    EXPECT_EQ(item.caption, QStringLiteral("Browser"));
    EXPECT_EQ(item.category, QStringLiteral("Web"));
    EXPECT_EQ(item.fileName, QStringLiteral("firefox.desktop"));
    EXPECT_EQ(item.desktopNames.value(0), QStringLiteral("火狐浏览器"));
    EXPECT_EQ(FindItemForEntry({}, {}, QStringLiteral("file://") + path, QStringLiteral("zh_CN")).desktopNames,
              item.desktopNames);

    const FindIndex index({item});
    EXPECT_EQ(index.Find(QStringLiteral("huohu")), (std::vector<FindMatch>{{0, FindRank::Prefix}}));
}

TEST_F(FindItemsFiles, OnlyReadableDesktopEntriesOfAtMostOneMebibyteAreRead)
{
    // A text file is no desktop entry, whatever it holds.
    const QString text = Write(QStringLiteral("notes.txt"), Firefox);
    EXPECT_TRUE(FindItemForEntry({}, {}, text).desktopNames.isEmpty());
    EXPECT_TRUE(FindItemForEntry({}, {}, folder.filePath(QStringLiteral("gone.desktop"))).desktopNames.isEmpty());

    QByteArray big = Firefox;
    big.append("X-Padding=").append(QByteArray(MaxDesktopEntryBytes, 'x')).append('\n');
    EXPECT_FALSE(ReadDesktopNames(Write(QStringLiteral("big.desktop"), big)).has_value());

    // A FIFO would block a plain read for ever.
    const QString fifo = folder.filePath(QStringLiteral("fifo.desktop"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(ReadDesktopNames(fifo).has_value());
    EXPECT_TRUE(FindItemForEntry({}, {}, fifo).desktopNames.isEmpty());
}

struct FileNameCase {
    const char *target;
    const char *fileName;
};

class TargetFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(TargetFileNames, AreTheNamesTargetsAreKnownBy)
{
    EXPECT_EQ(TargetFileName(QString::fromUtf8(GetParam().target)), QString::fromUtf8(GetParam().fileName))
        << GetParam().target;
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetFileNames,
                         ::testing::Values(FileNameCase{"/usr/share/applications/firefox.desktop", "firefox.desktop"},
                                           FileNameCase{"/home/u/Documents/", "Documents"},
                                           FileNameCase{"report.pdf", "report.pdf"},
                                           FileNameCase{"C:\\Program Files\\Tool\\tool.exe", "tool.exe"},
                                           FileNameCase{"file:///home/u/a%20b.txt", "a b.txt"},
                                           FileNameCase{"https://example.org/path/page.html", "example.org"},
                                           FileNameCase{"www.example.org/x", "www.example.org"},
                                           FileNameCase{"mailto:user@example.org", "user@example.org"},
                                           FileNameCase{"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", ""},
                                           FileNameCase{"  ", ""}, FileNameCase{"/", ""}));

} // namespace
} // namespace tavrin
