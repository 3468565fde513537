// The bar marks the entries in view whose target is not there: drawn with
// the picture for a missing target, their own picture again once the file
// is back; entries out of view are not looked at.

#include "bar/EntryHint.h"
#include "icons/FileIcon.h"
#include "launcherbar/EntryIcons.h"
#include "launcherbar/LauncherBar.h"
#include "launcherbar/MissingTargetCheck.h"
#include "pictures/ImageList.h"
#include "tests/bar_widget/BarTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::BarOnBackdrop;
using test::EntryPictureRect;
using test::ShowsPicture;

// A bar with one header whose entries name the given targets, their
// pictures made the way the window makes them.
struct MarkedBar {
    explicit MarkedBar(const QStringList &targets, QSize size = QSize(158, 300)) : view(size)
    {
        FillStock();
        EntryIcons icons(entryPictures, stockPictures);
        BarCategory &header = view.bar->AddHeader();
        header.BackgroundStyle = BarBackgroundStyle::btTransparent;
        header.SmallImages = &entryPictures;
        for (const QString &target : targets) {
            BarEntry &entry = header.AddButton();
            entry.Caption = QStringLiteral(" ") + QFileInfo(target).fileName();
            entry.Hint = ComposeEntryHint(target, QString());
            if (icons.AddEntryIcon(target))
                entry.ImageIndex = entryPictures.Count() - 1;
        }
        view.bar->AddHeader().Caption = QStringLiteral("closed");
        view.bar->SetActiveHeader(0);
    }

    void FillStock()
    {
        QImage plain(24, 24, QImage::Format_ARGB32);
        plain.fill(Qt::green);
        for (int i = 0; i < StockPictureCount; ++i)
            stockPictures.AddIcon(plain);
    }

    const BarEntry &Entry(int index) const { return view.bar->Header(0).Button(index); }

    BarOnBackdrop view;
    ImageList entryPictures;
    ImageList stockPictures;
    MissingTargetCheck check{*view.bar, entryPictures};
};

TEST(MissingTargetCheck, AMissingEntryShowsTheMissingPictureUntilItsFileIsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("here"));
    const QString gone = dir.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(existing));
    MarkedBar bar({existing, gone, QStringLiteral("https://example.org/"), QString()});
    const QImage missingPicture = MissingTargetPicture(1.0);
    ASSERT_FALSE(missingPicture.isNull()) << "the picture is compiled in";
    const QImage folderPicture = FileIcon(existing).value_or(QImage());
    ASSERT_FALSE(folderPicture.isNull()) << "the icon theme has a folder";

    // Painted before any check: the missing file's place comes out empty.
    QImage shot = bar.view.Shot();
    EXPECT_FALSE(ShowsPicture(shot, EntryPictureRect(*bar.view.bar, 0, 1), missingPicture));

    bar.check.CheckEntriesInView();
    EXPECT_FALSE(bar.Entry(0).TargetMissing());
    EXPECT_TRUE(bar.Entry(1).TargetMissing());
    EXPECT_FALSE(bar.Entry(2).TargetMissing()) << "an address";
    EXPECT_FALSE(bar.Entry(3).TargetMissing()) << "no target";
    shot = bar.view.Shot();
    EXPECT_TRUE(ShowsPicture(shot, EntryPictureRect(*bar.view.bar, 0, 1), missingPicture));
    EXPECT_TRUE(ShowsPicture(shot, EntryPictureRect(*bar.view.bar, 0, 0), folderPicture));
    EXPECT_FALSE(ShowsPicture(shot, EntryPictureRect(*bar.view.bar, 0, 0), missingPicture));

    // The folder comes back: its own picture, though an empty one was made
    // for its place before.
    ASSERT_TRUE(QDir().mkdir(gone));
    bar.check.CheckEntriesInView();
    EXPECT_FALSE(bar.Entry(1).TargetMissing());
    shot = bar.view.Shot();
    EXPECT_TRUE(ShowsPicture(shot, EntryPictureRect(*bar.view.bar, 0, 1), folderPicture));
    EXPECT_FALSE(ShowsPicture(shot, EntryPictureRect(*bar.view.bar, 0, 1), missingPicture));

    // Gone again.
    ASSERT_TRUE(QDir().rmdir(gone));
    bar.check.CheckEntriesInView();
    EXPECT_TRUE(bar.Entry(1).TargetMissing());
    EXPECT_TRUE(ShowsPicture(bar.view.Shot(), EntryPictureRect(*bar.view.bar, 0, 1), missingPicture));
}

TEST(MissingTargetCheck, OnlyTheOpenCategorysEntriesInViewAreLookedAt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList targets;
    for (int i = 0; i < 30; ++i)
        targets << dir.filePath(QStringLiteral("gone%1").arg(i));
    MarkedBar bar(targets);
    LauncherBar &launcherBar = *bar.view.bar;
    const auto [first, last] = launcherBar.EntriesInView();
    ASSERT_EQ(first, 0);
    ASSERT_GT(last, 0);
    ASSERT_LT(last, 10);
    // The last one in view only in part.
    EXPECT_TRUE(launcherBar.ButtonRect(0, last).intersects(launcherBar.BodyRect()));
    EXPECT_FALSE(launcherBar.ButtonRect(0, last + 1).intersects(launcherBar.BodyRect()));

    bar.check.CheckEntriesInView();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(bar.Entry(i).TargetMissing(), i <= last) << i;

    // Scrolled: the bar says other entries came into view.
    int told = 0;
    launcherBar.OnEntriesInViewChanged = [&] {
        ++told;
        bar.check.CheckEntriesInView();
    };
    launcherBar.SetScrollOffset(launcherBar.MaxScrollOffset());
    EXPECT_EQ(told, 1);
    const auto [shownFirst, shownLast] = launcherBar.EntriesInView();
    ASSERT_EQ(shownLast, 29);
    ASSERT_GT(shownFirst, last + 1);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(bar.Entry(i).TargetMissing(), i <= last || i >= shownFirst) << i << ": never in view";

    // Another category opened: told too; nothing of it to look at.
    launcherBar.SetActiveHeader(1);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(launcherBar.EntriesInView(), std::make_pair(0, -1));
}

TEST(MissingTargetCheck, TheMissingPictureFollowsThePixelRatio)
{
    struct Case {
        qreal ratio;
        int pixels;
    };
    for (const Case c : {Case{1.0, 24}, Case{1.25, 30}, Case{1.5, 36}, Case{2.0, 48}, Case{3.0, 72}}) {
        const QImage picture = MissingTargetPicture(c.ratio);
        EXPECT_EQ(picture.size(), QSize(c.pixels, c.pixels)) << c.ratio;
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
    }
    // At 1.5 and 2 the drawings of that size themselves, not a scaled copy.
    const auto pixels = [](QImage picture) {
        picture.setDevicePixelRatio(1.0);
        return picture.convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(pixels(MissingTargetPicture(1.5)), pixels(QImage(MissingTargetPicturePath(36))));
    EXPECT_EQ(pixels(MissingTargetPicture(2.0)), pixels(QImage(MissingTargetPicturePath(48))));
}

} // namespace
} // namespace tavrin
