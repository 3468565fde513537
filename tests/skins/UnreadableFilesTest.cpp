// Every reader of files the launcher did not write itself, given a FIFO, a
// link to /dev/zero, a link to a FIFO and a file past its cap: each must
// come back at once with the answer it gives for a missing file. Run under
// a ctest TIMEOUT, so a reader that blocks fails instead of hanging.

#include "bar/DesktopEntry.h"
#include "decoders/BmpReader.h"
#include "decoders/CursorFile.h"
#include "decoders/FileBytes.h"
#include "decoders/IniFile.h"
#include "decoders/JpegDecoder.h"
#include "skins/SkinLoader.h"

#include "tests/skins/SkinFixtures.h"
#include "tests/support/HostileFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tavrin;

namespace {

constexpr std::int64_t OneMiB = 1024 * 1024;

QByteArray AsBytes(const test::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

class UnreadableFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    test::HostileFiles Make(const QString &fileName, const QByteArray &content, std::int64_t oversizedBytes)
    {
        return test::MakeHostileFiles(dir.path() + QLatin1Char('/') + QString::number(++count), fileName, content,
                                      oversizedBytes);
    }
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(UnreadableFiles, TheBoundedReaderReadsOnlyRegularFilesUpToItsCap)
{
    const QByteArray content("0123456789");
    const test::HostileFiles files = Make(QStringLiteral("data"), content, 1000);
    ASSERT_EQ(ReadFileBytes(files.readable, 10)->size(), 10u);
    EXPECT_FALSE(ReadFileBytes(files.readable, 9)) << "one byte past the cap";
    EXPECT_EQ(ReadFileHead(files.readable, 4)->size(), 4u);
    for (const test::HostileFile &file : files.unreadable)
        EXPECT_FALSE(ReadFileBytes(file.path, 999)) << file.what;
    // The head of an oversized file is there; other kinds have none.
    for (const test::HostileFile &file : files.unreadable) {
        const std::optional<std::vector<std::uint8_t>> head = ReadFileHead(file.path, 4);
        EXPECT_EQ(head.has_value(), file.path.contains(QLatin1String("/oversized/"))) << file.what;
    }
    EXPECT_FALSE(ReadFileBytes(dir.path(), 1000)) << "a folder";
    EXPECT_FALSE(ReadFileHead(dir.path(), 1000)) << "a folder";
}

TEST_F(UnreadableFiles, DesktopEntries)
{
    const test::HostileFiles files =
        Make(QStringLiteral("editor.desktop"), "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\n",
             OneMiB + 1);
    ASSERT_TRUE(ReadDesktopEntry(files.readable));
    for (const test::HostileFile &file : files.unreadable)
        EXPECT_FALSE(ReadDesktopEntry(file.path)) << file.what;
}

TEST_F(UnreadableFiles, IniFilesReadAsMissing)
{
    const test::HostileFiles files =
        Make(QStringLiteral("config.ini"), test::MakeConfigIni(test::CompleteSkinColors()), OneMiB + 1);
    const QString section = QString::fromUtf16(SkinSection);
    const QString key = QStringLiteral("按下时背景");
    ASSERT_EQ(IniFile(files.readable).ReadString(section, key, QStringLiteral("missing")), QStringLiteral("6"));
    for (const test::HostileFile &file : files.unreadable)
        EXPECT_EQ(IniFile(file.path).ReadString(section, key, QStringLiteral("missing")), QStringLiteral("missing"))
            << file.what;
}

TEST_F(UnreadableFiles, SkinPictures)
{
    struct Case {
        const char *fileName;
        test::Bytes content;
        std::int64_t cap;
    };
    const Case cases[] = {
        {"piece.jpg", test::MakeSolidJpeg(8, 8, 0x336699), MaxJpegFileBytes},
        {"button.bmp", test::MakeSolidBmp(8, 8, 0x336699), MaxBmpFileBytes},
    };
    for (const Case &c : cases) {
        const test::HostileFiles files = Make(QString::fromLatin1(c.fileName), AsBytes(c.content), c.cap + 1);
        ASSERT_TRUE(LoadPictureFile(files.readable)) << c.fileName;
        for (const test::HostileFile &file : files.unreadable)
            EXPECT_FALSE(LoadPictureFile(file.path)) << c.fileName << ": " << file.what;
    }
}

TEST_F(UnreadableFiles, Cursors)
{
    const test::Bytes ani = test::MakeAni({test::MakeCursor(32, 32, 1, 1, 0xFF204060)}, 5, {}, {});
    const test::HostileFiles files = Make(QStringLiteral("Normal.ani"), AsBytes(ani), MaxCursorFileBytes + 1);
    ASSERT_TRUE(LoadCursorFile(files.readable));
    for (const test::HostileFile &file : files.unreadable)
        EXPECT_FALSE(LoadCursorFile(file.path)) << file.what;
}

} // namespace
