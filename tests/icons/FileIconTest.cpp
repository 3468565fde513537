#include "icons/FileIcon.h"

#include "tests/support/HostileFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace tavrin {
namespace {

void WriteText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// How many of the picture's pixels are not fully transparent.
int VisiblePixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                ++count;
    return count;
}

class FileIconTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(FileIconTest, ExistingPathsGetA24PixelPicture)
{
    WriteText(Path("notes.txt"), "some text\n");
    const QString paths[] = {QStringLiteral("/usr"), QStringLiteral("/etc/os-release"), QStringLiteral("/bin/sh"),
                             Path("notes.txt"), dir.path()};
    for (const QString &path : paths) {
        const std::optional<QImage> picture = FileIcon(path);
        ASSERT_TRUE(picture.has_value()) << path.toStdString();
        EXPECT_EQ(picture->size(), QSize(24, 24)) << path.toStdString();
        EXPECT_GT(VisiblePixels(*picture), 24 * 24 / 8) << path.toStdString();
    }
}

TEST_F(FileIconTest, NothingForEmptyOrMissingPaths)
{
    EXPECT_FALSE(FileIcon(QString()).has_value());
    EXPECT_FALSE(FileIcon(Path("missing.txt")).has_value());
    EXPECT_FALSE(FileIcon(QStringLiteral("http:/")).has_value());
    EXPECT_FALSE(FileIcon(QStringLiteral("::")).has_value());
}

TEST_F(FileIconTest, FoldersDocumentsAndProgramsLookDifferent)
{
    WriteText(Path("a.txt"), "x");
    WriteText(Path("b.txt"), "y");
    const QImage folder = *FileIcon(QStringLiteral("/usr"));
    const QImage text = *FileIcon(Path("a.txt"));
    const QImage program = *FileIcon(QStringLiteral("/bin/sh"));
    EXPECT_NE(folder, text);
    EXPECT_NE(folder, program);
    EXPECT_NE(text, program);
    EXPECT_EQ(*FileIcon(Path("b.txt")), text); // one type, one picture
    EXPECT_EQ(*FileIcon(dir.path()), folder);
}

TEST_F(FileIconTest, DesktopEntryGetsItsIcon)
{
    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(Path("red.png")));
    WriteText(Path("by-path.desktop"),
              "[Desktop Entry]\nType=Application\nName=Red\nExec=true\nIcon=" + Path("red.png").toUtf8() + "\n");
    WriteText(Path("by-name.desktop"), "[Desktop Entry]\nType=Application\nName=Folder\nExec=true\nIcon=folder\n");

    const std::optional<QImage> byPath = FileIcon(Path("by-path.desktop"));
    ASSERT_TRUE(byPath.has_value());
    EXPECT_EQ(byPath->pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(byPath->pixelColor(0, 0), QColor(Qt::red));

    const std::optional<QImage> byName = FileIcon(Path("by-name.desktop"));
    ASSERT_TRUE(byName.has_value());
    EXPECT_EQ(*byName, *FileIcon(QStringLiteral("/usr")));
}

// Run under a ctest TIMEOUT: a FIFO that is opened for reading would hang.
TEST_F(FileIconTest, EntriesThatAreNoRegularFileGetNoPictureAndNeverBlock)
{
    const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Folder\nExec=true\nIcon=folder\n";
    for (const QString &name :
         {QStringLiteral("entry.desktop"), QStringLiteral("notes.txt"), QStringLiteral("README")}) {
        const test::HostileFiles files = test::MakeHostileFiles(Path(name + ".d"), name, entry, 2 * 1024 * 1024);
        ASSERT_TRUE(FileIcon(files.readable).has_value()) << name.toStdString();
        for (const test::HostileFile &file : files.unreadable) {
            if (file.path.contains(QLatin1String("/oversized/")))
                continue; // a regular file: typed, see below
            EXPECT_FALSE(FileIcon(file.path).has_value()) << name.toStdString() << ": " << file.what;
        }
    }
    // A desktop entry past its cap is not read: it gets the picture of its
    // type, as an entry without an Icon line does.
    WriteText(Path("plain.desktop"), "[Desktop Entry]\nType=Application\nName=Plain\nExec=true\n");
    const test::HostileFiles big =
        test::MakeHostileFiles(Path("big"), QStringLiteral("entry.desktop"), entry, 1024 * 1024 + 1);
    EXPECT_EQ(*FileIcon(big.readable), *FileIcon(QStringLiteral("/usr")));
    EXPECT_EQ(FileIcon(big.unreadable.back().path), FileIcon(Path("plain.desktop")));
}

TEST_F(FileIconTest, AnIconPathThatIsNoReadablePictureCountsAsMissing)
{
    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(red.save(&buffer, "PNG"));
    const test::HostileFiles pictures =
        test::MakeHostileFiles(Path("pictures"), QStringLiteral("red.png"), png, 4 * 1024 * 1024 + 1);

    const auto entryNaming = [this](const QString &entryName, const QString &icon) {
        WriteText(Path(entryName),
                  "[Desktop Entry]\nType=Application\nName=Red\nExec=true\nIcon=" + icon.toUtf8() + "\n");
        return FileIcon(Path(entryName));
    };
    const std::optional<QImage> readable = entryNaming(QStringLiteral("readable.desktop"), pictures.readable);
    ASSERT_TRUE(readable.has_value());
    EXPECT_EQ(readable->pixelColor(12, 12), QColor(Qt::red));
    const std::optional<QImage> missing = entryNaming(QStringLiteral("missing.desktop"), Path("missing.png"));
    ASSERT_NE(readable, missing);
    int index = 0;
    for (const test::HostileFile &file : pictures.unreadable)
        EXPECT_EQ(entryNaming(QStringLiteral("e%1.desktop").arg(++index), file.path), missing) << file.what;
}

TEST_F(FileIconTest, ProgramsGetThePictureOfTheirNameWhenTheThemeHasOne)
{
    // "folder" stands for any program name the theme has a picture for.
    for (const char *name : {"folder", "no-such-program-picture"}) {
        WriteText(Path(name), "#!/bin/sh\n");
        ASSERT_TRUE(QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    EXPECT_EQ(*FileIcon(Path("folder")), *FileIcon(QStringLiteral("/usr")));
    EXPECT_EQ(*FileIcon(Path("no-such-program-picture")), *FileIcon(QStringLiteral("/bin/sh")));
    EXPECT_NE(*FileIcon(Path("folder")), *FileIcon(QStringLiteral("/bin/sh")));

    // A link is known by its own name first, then by the program it leads to.
    ASSERT_TRUE(QFile::link(Path("folder"), Path("launcher-link")));
    EXPECT_EQ(*FileIcon(Path("launcher-link")), *FileIcon(QStringLiteral("/usr")));
}

TEST_F(FileIconTest, RelativePathsResolveAgainstTheCurrentDirectory)
{
    WriteText(Path("here.txt"), "x");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const bool found = FileIcon(QStringLiteral("here.txt")).has_value();
    const bool missing = FileIcon(QStringLiteral("elsewhere.txt")).has_value();
    QDir::setCurrent(before);
    EXPECT_TRUE(found);
    EXPECT_FALSE(missing);
}

} // namespace
} // namespace tavrin
