#include "pictures/RasterImage.h"
#include "pictures/SkinCursor.h"

#include "tests/skins/SkinFixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>

#include <utility>

using namespace tavrin;

namespace {

CursorFile AnimatedCursor()
{
    const test::Bytes a = test::MakeCursor(32, 32, 4, 6, 0xFFFF0000);
    const test::Bytes b = test::MakeCursor(32, 32, 4, 6, 0xFF0000FF);
    const test::Bytes ani = test::MakeAni({a, b}, 1, {}, {});
    return *ParseCursorFile(ani.data(), ani.size());
}

QRgb CursorPixel(const QCursor &cursor, int x, int y)
{
    return cursor.pixmap().toImage().pixel(x, y);
}

TEST(RasterImage, KeepsPixelsAndAlphaCopiedOrTakenOver)
{
    const auto twoPixels = [] {
        Raster raster;
        raster.width = 2;
        raster.height = 1;
        raster.pixels = {0x80FF0000u, 0xFF00FF00u};
        return raster;
    };
    const Raster kept = twoPixels();
    QImage taken;
    {
        Raster given = twoPixels();
        taken = ToQImage(std::move(given));
    } // the image owns the pixels now
    for (QImage image : {ToQImage(kept), taken}) {
        ASSERT_EQ(image.size(), QSize(2, 1));
        EXPECT_EQ(image.pixel(0, 0), 0x80FF0000u);
        EXPECT_EQ(image.pixel(1, 0), 0xFF00FF00u);
        image.setPixel(0, 0, 0xFF0000FFu);
        EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu);
    }
    EXPECT_EQ(taken.pixel(0, 0), 0x80FF0000u) << "a changed copy leaves the image it came from alone";

    Raster short_ = twoPixels();
    short_.pixels.pop_back();
    EXPECT_TRUE(ToQImage(short_).isNull());
    EXPECT_TRUE(ToQImage(std::move(short_)).isNull());
    EXPECT_TRUE(ToQImage(Raster{}).isNull());
}

TEST(SkinCursor, ShowsTheSkinCursorOnAttachedWidgetsAndTheArrowWithout)
{
    QWidget window, panel(&window), image(&panel);
    SkinCursor cursor;
    cursor.SetCursor(AnimatedCursor());
    cursor.Attach({&window, &panel});

    EXPECT_TRUE(cursor.HasSkinCursor());
    EXPECT_EQ(panel.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(panel.cursor().hotSpot(), QPoint(4, 6));
    EXPECT_EQ(CursorPixel(panel.cursor(), 0, 0), 0xFFFF0000u);
    // A widget that was not attached shows its parent's cursor.
    EXPECT_FALSE(image.testAttribute(Qt::WA_SetCursor));

    cursor.SetCursor(std::nullopt);
    EXPECT_FALSE(cursor.HasSkinCursor());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
}

TEST(SkinCursor, StepsThroughAnAnimatedCursor)
{
    QWidget widget;
    SkinCursor cursor;
    cursor.Attach({&widget});
    cursor.SetCursor(AnimatedCursor());
    ASSERT_EQ(cursor.StepCount(), 2u);
    EXPECT_TRUE(cursor.IsAnimating());
    EXPECT_EQ(cursor.CurrentStep(), 0u);

    const QDeadlineTimer deadline(10000);
    while (cursor.CurrentStep() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(cursor.CurrentStep(), 1u);
    EXPECT_EQ(CursorPixel(widget.cursor(), 0, 0), 0xFF0000FFu);
}

TEST(SkinCursor, AnimatesOnlyWhileThePointerIsOverTheWindow)
{
    QWidget window;
    SkinCursor cursor;
    cursor.Attach({&window});
    cursor.AnimateWhileOver(&window);
    cursor.SetCursor(AnimatedCursor());
    EXPECT_FALSE(cursor.IsAnimating()) << "the pointer is elsewhere";
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor) << "the cursor is set all the same";

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(cursor.IsAnimating());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &leave);
    EXPECT_FALSE(cursor.IsAnimating());
    QCoreApplication::sendEvent(&window, &enter);
    cursor.SetCursor(AnimatedCursor()); // a new skin while the pointer is over
    EXPECT_TRUE(cursor.IsAnimating());
}

TEST(SkinCursor, TheBusyPointerStandsInForWhatWasShownAndGivesItBack)
{
    // A skin that sets the cursor on every part, the window among them.
    QWidget window, panel(&window);
    SkinCursor cursor;
    cursor.Attach({&window, &panel});
    cursor.AnimateWhileOver(&window);
    cursor.SetCursor(AnimatedCursor());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(cursor.IsAnimating());

    cursor.SetBusy(true);
    EXPECT_EQ(window.cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(panel.cursor().shape(), Qt::BusyCursor);
    EXPECT_FALSE(cursor.IsAnimating()) << "the skin's animation rests meanwhile";
    cursor.SetCursor(AnimatedCursor()); // another skin while busy
    EXPECT_EQ(panel.cursor().shape(), Qt::BusyCursor);
    EXPECT_FALSE(cursor.IsAnimating());

    cursor.SetBusy(false);
    EXPECT_EQ(panel.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(panel.cursor().hotSpot(), QPoint(4, 6));
    EXPECT_EQ(CursorPixel(window.cursor(), 0, 0), 0xFFFF0000u);
    EXPECT_TRUE(cursor.IsAnimating());

    // No skin cursor: the window has no cursor of its own before and after.
    QWidget plain, part(&plain);
    SkinCursor none;
    none.AnimateWhileOver(&plain);
    none.SetBusy(true);
    EXPECT_EQ(plain.cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(part.cursor().shape(), Qt::BusyCursor) << "shown through the window";
    none.SetBusy(false);
    EXPECT_EQ(plain.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(part.cursor().shape(), Qt::ArrowCursor);

    // A window with a cursor of its own gets that back.
    plain.setCursor(Qt::PointingHandCursor);
    none.SetBusy(true);
    none.SetBusy(false);
    EXPECT_EQ(plain.cursor().shape(), Qt::PointingHandCursor);
}

TEST(SkinCursor, AStaticCursorDoesNotAnimate)
{
    const test::Bytes file = test::MakeCursor(32, 32, 1, 2, 0xFF00FF00);
    QWidget widget;
    SkinCursor cursor;
    cursor.Attach({&widget});
    cursor.SetCursor(ParseCursorFile(file.data(), file.size()));
    EXPECT_TRUE(cursor.HasSkinCursor());
    EXPECT_FALSE(cursor.IsAnimating());
    EXPECT_EQ(widget.cursor().hotSpot(), QPoint(1, 2));
}

TEST(SkinCursor, DecodesPngFramesAndRejectsBrokenOnes)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(0xFF123456u);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    CursorFrame frame;
    frame.png.assign(png.begin(), png.end());
    frame.width = frame.height = 24;
    frame.hotspotX = frame.hotspotY = 12;
    const std::optional<QCursor> shown = CursorFromFrame(frame);
    ASSERT_TRUE(shown);
    EXPECT_EQ(CursorPixel(*shown, 3, 3), 0xFF123456u);

    frame.png.resize(frame.png.size() / 2);
    EXPECT_FALSE(CursorFromFrame(frame));

    CursorFile cursor;
    cursor.frames = {frame};
    cursor.sequence = {0};
    cursor.jiffies = {1};
    QWidget widget;
    SkinCursor skinCursor;
    skinCursor.Attach({&widget});
    skinCursor.SetCursor(cursor);
    EXPECT_FALSE(skinCursor.HasSkinCursor());
    EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
