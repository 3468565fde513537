// The file of theme pictures kept between starts: what it gives back, when
// it gives nothing, and the stamp that ties it to the icon themes.

#include "icons/ThemePictureFile.h"
#include "tests/support/HostileFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

QImage Picture()
{
    QImage picture(24, 24, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            picture.setPixel(x, y, qPremultiply(qRgba(x * 10, y * 10, 200, x < 12 ? 255 : (x < 18 ? 128 : 0))));
    return picture;
}

// Channel by channel within one step (a half-transparent pixel is stored
// unpremultiplied).
bool NearlySame(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1 || qAlpha(p) != qAlpha(q))
                return false;
        }
    return true;
}

class ThemePictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ThemePictureFile file(path, QStringLiteral("stamp 1"));
        file.Keep(QStringLiteral("xterm\n"), Picture());
        file.Keep(QStringLiteral("xclock\n"), std::nullopt);
        ASSERT_TRUE(file.Save());
        ASSERT_FALSE(file.Dirty());
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cache/tavrin/theme-pictures"));
};

TEST_F(ThemePictureFileTest, PicturesAndMissesComeBackUnderTheSameStamp)
{
    const ThemePictureFile file(path, QStringLiteral("stamp 1"));
    const std::optional<std::optional<QImage>> picture = file.Find(QStringLiteral("xterm\n"));
    ASSERT_TRUE(picture.has_value());
    ASSERT_TRUE(picture->has_value());
    EXPECT_EQ((*picture)->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(NearlySame(**picture, Picture()));

    const std::optional<std::optional<QImage>> miss = file.Find(QStringLiteral("xclock\n"));
    ASSERT_TRUE(miss.has_value()) << "a miss is kept too";
    EXPECT_FALSE(miss->has_value());
    EXPECT_FALSE(file.Find(QStringLiteral("xcalc\n")).has_value());
}

TEST_F(ThemePictureFileTest, NothingComesBackUnderAnotherStampOrFromADamagedFile)
{
    EXPECT_FALSE(ThemePictureFile(path, QStringLiteral("stamp 2")).Find(QStringLiteral("xterm\n")).has_value());
    ThemePictureFile unstamped(path, QString());
    EXPECT_FALSE(unstamped.Find(QStringLiteral("xterm\n")).has_value());
    unstamped.Keep(QStringLiteral("xcalc\n"), Picture());
    EXPECT_FALSE(unstamped.Dirty());
    EXPECT_FALSE(unstamped.Save());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    for (const QByteArray &damaged : {whole.left(whole.size() / 2), QByteArray("not a picture file"), QByteArray()}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        const ThemePictureFile read(path, QStringLiteral("stamp 1"));
        EXPECT_FALSE(read.Find(QStringLiteral("xterm\n")).has_value()) << damaged.size();
        EXPECT_FALSE(read.Find(QStringLiteral("xclock\n")).has_value()) << damaged.size();
    }
}

// In place of the file: a FIFO with no writer, links to /dev/zero and to
// the FIFO, a file past the reader's bound. Each gives nothing back at once.
TEST_F(ThemePictureFileTest, AFileThatIsNoneToReadGivesNothingBack)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const test::HostileFiles files = test::MakeHostileFiles(
        dir.filePath(QStringLiteral("hostile")), QStringLiteral("theme-pictures"), file.readAll(), 40 * 1024 * 1024);
    EXPECT_TRUE(ThemePictureFile(files.readable, QStringLiteral("stamp 1")).Find(QStringLiteral("xterm\n")).has_value())
        << "the content itself reads";
    for (const test::HostileFile &hostile : files.unreadable)
        EXPECT_FALSE(
            ThemePictureFile(hostile.path, QStringLiteral("stamp 1")).Find(QStringLiteral("xclock\n")).has_value())
            << hostile.what;
}

// A theme folder with its index and cache file, inheriting `inherits`.
void MakeTheme(const QString &folder, const QString &inherits, bool withCache)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(folder + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Test\n");
    if (!inherits.isEmpty())
        index.write("Inherits=" + inherits.toUtf8() + "\n");
    index.write("Directories=24x24/apps\n");
    index.close();
    if (withCache) {
        QFile cache(folder + QStringLiteral("/icon-theme.cache"));
        ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
        cache.write("cache");
    }
}

void SetModified(const QString &path, qint64 secondsSinceEpoch)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch), QFileDevice::FileModificationTime));
}

TEST(ThemePictureStamp, FollowsTheThemeChainsCacheFilesAndIsEmptyWhereOneLacksItsCache)
{
    QTemporaryDir icons;
    ASSERT_TRUE(icons.isValid());
    MakeTheme(icons.filePath("Main"), QStringLiteral("Parent"), true);
    MakeTheme(icons.filePath("Parent"), QString(), true);
    QIcon::setThemeSearchPaths({icons.path()});
    QIcon::setThemeName(QStringLiteral("Main"));
    QIcon::setFallbackThemeName(QStringLiteral("Main"));

    const QString first = ThemePictureFile::CurrentThemeStamp();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(ThemePictureFile::CurrentThemeStamp(), first) << "the same themes, the same stamp";

    // An icon installed into the inherited theme rewrites its cache file.
    SetModified(icons.filePath("Parent/icon-theme.cache"), 1'000'000'000);
    const QString second = ThemePictureFile::CurrentThemeStamp();
    EXPECT_NE(second, first);

    QIcon::setThemeName(QStringLiteral("Parent"));
    EXPECT_NE(ThemePictureFile::CurrentThemeStamp(), second) << "another theme, another stamp";
    QIcon::setThemeName(QStringLiteral("Main"));

    ASSERT_TRUE(QFile::remove(icons.filePath("Parent/icon-theme.cache")));
    EXPECT_TRUE(ThemePictureFile::CurrentThemeStamp().isEmpty()) << "a theme of the chain without its cache file";
}

} // namespace
} // namespace tavrin
