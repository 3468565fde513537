#include "launcherbar/LauncherBar.h"
#include "pictures/ImageList.h"
#include "tests/bar_widget/BarTestSupport.h"

#include <QScreen>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tavrin {
namespace {

using test::AreaHasColor;
using test::Backdrop;
using test::BarOnBackdrop;

const QColor TileMark(255, 0, 0); // first column of the test header bitmap
const QColor TileBody(0, 0, 200); // the rest of it
constexpr int TileWidth = 10;

QImage TestHeaderBitmap()
{
    QImage bitmap(TileWidth, 25, QImage::Format_RGB32);
    bitmap.fill(TileBody);
    for (int y = 0; y < bitmap.height(); ++y)
        bitmap.setPixelColor(0, y, TileMark);
    return bitmap;
}

void Fill(LauncherBar &bar, const std::vector<int> &buttonsPerHeader, bool transparent = true)
{
    bar.SetHeaderBitmap(TestHeaderBitmap());
    for (std::size_t h = 0; h < buttonsPerHeader.size(); ++h) {
        BarCategory &header = bar.AddHeader();
        header.Caption = QStringLiteral("Header %1").arg(h);
        if (transparent)
            header.BackgroundStyle = BarBackgroundStyle::btTransparent;
        for (int b = 0; b < buttonsPerHeader[h]; ++b)
            header.AddButton().Caption = QStringLiteral(" Entry %1").arg(b);
    }
}

// The point inside a row that neither picture nor caption covers.
QPoint PlainPointOf(const QRect &row)
{
    return QPoint(row.right() - 3, row.center().y());
}

TEST(OutlookBarLayout, HeadersBordersAndSeparators)
{
    BarOnBackdrop view;
    Fill(*view.bar, {2, 2, 2});

    // No header open: all headers stack from the top, 22 high, 5 apart.
    ASSERT_EQ(view.bar->ActiveHeader(), -1);
    EXPECT_EQ(view.bar->HeaderRect(0), QRect(5, 5, 148, 22));
    EXPECT_EQ(view.bar->HeaderRect(1), QRect(5, 32, 148, 22));
    EXPECT_EQ(view.bar->HeaderRect(2), QRect(5, 59, 148, 22));
    EXPECT_TRUE(view.bar->BodyRect().isEmpty());

    const QImage shot = view.Shot();
    // Borders and separators show what lies beneath the bar.
    for (const QPoint point : {QPoint(2, 15), QPoint(155, 15), QPoint(50, 2), QPoint(50, 29), QPoint(50, 56)})
        EXPECT_EQ(shot.pixelColor(point), Backdrop) << point.x() << "," << point.y();
    // The bitmap is tiled across each header from its left edge.
    for (int x : {5, 5 + TileWidth, 5 + 7 * TileWidth})
        EXPECT_EQ(shot.pixelColor(x, 40), TileMark) << x;
    EXPECT_EQ(shot.pixelColor(5 + TileWidth + 1, 40), TileBody);
    EXPECT_EQ(shot.pixelColor(6, 26), TileBody); // last row of the 22-pixel header
}

TEST(OutlookBarLayout, OpenHeaderBodyAndLaterHeadersAtTheBottom)
{
    BarOnBackdrop view(QSize(158, 300));
    Fill(*view.bar, {2, 2, 2});

    view.bar->SetActiveHeader(0);
    EXPECT_EQ(view.bar->HeaderRect(0), QRect(5, 5, 148, 22));
    EXPECT_EQ(view.bar->HeaderRect(2), QRect(5, 300 - 5 - 22, 148, 22));
    EXPECT_EQ(view.bar->HeaderRect(1), QRect(5, 300 - 5 - 22 - 5 - 22, 148, 22));
    EXPECT_EQ(view.bar->BodyRect(), QRect(5, 27, 148, 246 - 5 - 27));
    EXPECT_EQ(view.bar->ButtonRect(0, 1), QRect(5, 27 + 30, 148, 30));
    EXPECT_TRUE(view.bar->ButtonRect(1, 0).isEmpty());

    view.bar->SetActiveHeader(1);
    EXPECT_EQ(view.bar->HeaderRect(1), QRect(5, 32, 148, 22));
    EXPECT_EQ(view.bar->HeaderRect(2), QRect(5, 273, 148, 22));
    EXPECT_EQ(view.bar->BodyRect(), QRect(5, 54, 148, 273 - 5 - 54));

    // The last header open: its body runs to the bottom border.
    view.bar->SetActiveHeader(2);
    EXPECT_EQ(view.bar->BodyRect(), QRect(5, 59 + 22, 148, 300 - 5 - 81));

    view.bar->SetActiveHeader(7);
    EXPECT_EQ(view.bar->ActiveHeader(), -1);
}

TEST(OutlookBarLook, BodyIsGreyUntilMadeTransparent)
{
    BarOnBackdrop view;
    Fill(*view.bar, {1, 1}, false);
    view.bar->SetActiveHeader(0);
    const QPoint inBody(60, view.bar->BodyRect().bottom() - 5);
    EXPECT_EQ(view.At(inBody), QColor(0x80, 0x80, 0x80));

    view.bar->Header(0).BackgroundStyle = BarBackgroundStyle::btTransparent;
    view.bar->update();
    EXPECT_EQ(view.At(inBody), Backdrop);
}

TEST(OutlookBarLook, HeaderCaptionColourFollowsThePointer)
{
    BarOnBackdrop view;
    Fill(*view.bar, {1, 1});
    const QColor normal(255, 255, 0), highlight(0, 255, 0);
    view.bar->SetHeaderFontColor(RgbColor(normal.red(), normal.green(), normal.blue()));
    view.bar->SetHeaderHighlightFontColor(RgbColor(highlight.red(), highlight.green(), highlight.blue()));
    const QRect caption = view.bar->HeaderRect(1).adjusted(8, 0, -30, 0);

    QImage shot = view.Shot();
    EXPECT_TRUE(AreaHasColor(shot, caption, normal));
    EXPECT_FALSE(AreaHasColor(shot, caption, highlight));

    QTest::mouseMove(view.bar, view.bar->HeaderRect(1).center());
    EXPECT_EQ(view.bar->HoveredItem().kind, BarHit::Kind::Header);
    shot = view.Shot();
    EXPECT_TRUE(AreaHasColor(shot, caption, highlight));
    EXPECT_FALSE(AreaHasColor(shot, caption, normal));
}

TEST(OutlookBarLook, StatusButtonColours)
{
    BarOnBackdrop view;
    Fill(*view.bar, {1});
    const QRect header = view.bar->HeaderRect(0);
    const QImage shot = view.Shot();
    // White fill inside the ring, the 2-pixel ring in cornflower blue.
    const QRect status(header.right() - 4 - 16 + 1, header.top() + 3, 16, 16);
    EXPECT_TRUE(AreaHasColor(shot, status, QColor(0xFF, 0xFF, 0xFF)));
    EXPECT_TRUE(AreaHasColor(shot, status, QColor(0x61, 0x93, 0xEA)));
    EXPECT_FALSE(AreaHasColor(shot, QRect(header.left() + 1, header.top(), 20, 22), QColor(0x61, 0x93, 0xEA)));
}

TEST(OutlookBarLook, EntryUnderThePointerIsFramedAndFilled)
{
    BarOnBackdrop view;
    Fill(*view.bar, {3});
    view.bar->SetActiveHeader(0);
    const QColor fill(10, 200, 10), frame(200, 10, 10), pressed(10, 10, 200), text(250, 160, 0);
    view.bar->SetXPBackground(RgbColor(fill.red(), fill.green(), fill.blue()));
    view.bar->SetXPBorderColor(RgbColor(frame.red(), frame.green(), frame.blue()));
    view.bar->SetXPPressedBackground(RgbColor(pressed.red(), pressed.green(), pressed.blue()));
    view.bar->SetButtonHighlightFontColor(RgbColor(text.red(), text.green(), text.blue()));
    const QRect row = view.bar->ButtonRect(0, 1);

    EXPECT_EQ(view.At(PlainPointOf(row)), Backdrop);

    QTest::mouseMove(view.bar, row.center());
    QImage shot = view.Shot();
    EXPECT_EQ(shot.pixelColor(PlainPointOf(row)), fill);
    EXPECT_EQ(shot.pixelColor(row.topLeft()), frame);
    EXPECT_EQ(shot.pixelColor(row.bottomRight()), frame);
    EXPECT_TRUE(test::AreaHasColorNear(shot, row.adjusted(29, 1, -1, -1), text, 40));
    EXPECT_EQ(shot.pixelColor(PlainPointOf(view.bar->ButtonRect(0, 0))), Backdrop);

    QTest::mousePress(view.bar, Qt::LeftButton, {}, row.center());
    EXPECT_EQ(view.At(PlainPointOf(row)), pressed);
    QTest::mouseRelease(view.bar, Qt::LeftButton, {}, row.center());

    QTest::mouseMove(view.bar, PlainPointOf(view.bar->ButtonRect(0, 2)));
    EXPECT_EQ(view.At(PlainPointOf(row)), Backdrop);
}

TEST(OutlookBarLook, EntryPictureComesFromTheHeadersSmallList)
{
    BarOnBackdrop view;
    Fill(*view.bar, {2});
    ImageList images;
    QImage red(24, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.AddIcon(red);
    view.bar->Header(0).SmallImages = &images;
    view.bar->Header(0).Button(1).ImageIndex = 0;
    view.bar->SetActiveHeader(0);

    const QImage shot = view.Shot();
    const QRect row0 = view.bar->ButtonRect(0, 0), row1 = view.bar->ButtonRect(0, 1);
    EXPECT_EQ(shot.pixelColor(row1.left() + 4 + 12, row1.top() + 15), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(row1.left() + 4, row1.top() + 3), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(row1.left() + 3, row1.top() + 3), Backdrop);
    EXPECT_FALSE(AreaHasColor(shot, row0, QColor(Qt::red))); // ImageIndex -1: no picture
}

// Records the callbacks in the order they come.
struct ClickLog {
    explicit ClickLog(LauncherBar &bar, bool allowSelection = true)
    {
        bar.OnClick = [this, &bar, allowSelection] {
            events.push_back("bar");
            if (allowSelection)
                for (int i = 0; i < bar.HeaderCount(); ++i)
                    bar.Header(i).SetAllowSelected(true);
        };
        for (int h = 0; h < bar.HeaderCount(); ++h)
            for (int b = 0; b < bar.Header(h).ButtonCount(); ++b)
                bar.Header(h).Button(b).OnClick = [this, &bar](BarEntry *sender) {
                    events.push_back("button " + std::to_string(sender->Header().Index()) + "."
                                     + std::to_string(sender->Index()));
                    selectedDuringClick = bar.SelectedButton();
                };
    }
    std::vector<std::string> events;
    BarEntry *selectedDuringClick = nullptr;
};

TEST(OutlookBarClicks, EntryClickRunsBarClickThenSelectsThenButtonClick)
{
    BarOnBackdrop view;
    Fill(*view.bar, {3, 2});
    view.bar->SetActiveHeader(0);
    const QColor pressed(10, 10, 200);
    view.bar->SetXPPressedBackground(RgbColor(pressed.red(), pressed.green(), pressed.blue()));
    ClickLog log(*view.bar);
    QColor shownDuringClick;
    auto recordClick = view.bar->Header(0).Button(1).OnClick;
    view.bar->Header(0).Button(1).OnClick = [&](BarEntry *sender) {
        shownDuringClick = view.At(PlainPointOf(view.bar->ButtonRect(0, 1)));
        recordClick(sender);
    };

    EXPECT_EQ(view.bar->SelectedButton(), nullptr);
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(0, 1).center());

    EXPECT_EQ(log.events, (std::vector<std::string>{"bar", "button 0.1"}));
    EXPECT_EQ(log.selectedDuringClick, &view.bar->Header(0).Button(1));
    EXPECT_EQ(shownDuringClick, pressed); // already drawn selected
}

TEST(OutlookBarClicks, MostRecentlyClickedEntryIsShownSelected)
{
    BarOnBackdrop view;
    Fill(*view.bar, {3, 2});
    view.bar->SetActiveHeader(0);
    const QColor pressed(10, 10, 200);
    view.bar->SetXPPressedBackground(RgbColor(pressed.red(), pressed.green(), pressed.blue()));
    ClickLog log(*view.bar);
    const QPoint away(60, view.bar->BodyRect().bottom() - 3); // empty space in the body

    QTest::mouseMove(view.bar, away);
    EXPECT_EQ(view.At(PlainPointOf(view.bar->ButtonRect(0, 0))), Backdrop);

    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(0, 0).center());
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(0, 2).center());
    QTest::mouseMove(view.bar, away);
    EXPECT_EQ(view.bar->SelectedButton(), &view.bar->Header(0).Button(2));
    QImage shot = view.Shot();
    EXPECT_EQ(shot.pixelColor(PlainPointOf(view.bar->ButtonRect(0, 2))), pressed);
    EXPECT_EQ(shot.pixelColor(PlainPointOf(view.bar->ButtonRect(0, 0))), Backdrop);

    // One selection for the whole bar: an entry of another header takes it.
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->HeaderRect(1).center());
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(1, 0).center());
    EXPECT_EQ(view.bar->SelectedButton(), &view.bar->Header(1).Button(0));

    // A click on empty space only reaches the bar's own handler.
    log.events.clear();
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, away);
    EXPECT_EQ(log.events, std::vector<std::string>{"bar"});
    EXPECT_EQ(view.bar->SelectedButton(), &view.bar->Header(1).Button(0));
}

TEST(OutlookBarClicks, NoSelectionWhileTheHeaderDoesNotAllowIt)
{
    BarOnBackdrop view;
    Fill(*view.bar, {2});
    view.bar->SetActiveHeader(0);
    ClickLog log(*view.bar, false);

    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(0, 0).center());
    EXPECT_EQ(log.events, (std::vector<std::string>{"bar", "button 0.0"}));
    EXPECT_EQ(view.bar->SelectedButton(), nullptr);

    view.bar->Header(0).SetAllowSelected(true);
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(0, 1).center());
    EXPECT_EQ(view.bar->SelectedButton(), &view.bar->Header(0).Button(1));
    // Switching selection off and on again clears that header's selection.
    view.bar->Header(0).SetAllowSelected(false);
    EXPECT_EQ(view.bar->SelectedButton(), nullptr);
}

TEST(OutlookBarClicks, HeaderClickOpensItAndRunsOnlyTheBarClick)
{
    BarOnBackdrop view;
    Fill(*view.bar, {2, 2, 2});
    view.bar->SetActiveHeader(0);
    ClickLog log(*view.bar);

    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->HeaderRect(2).center());
    EXPECT_EQ(view.bar->ActiveHeader(), 2);
    EXPECT_EQ(log.events, std::vector<std::string>{"bar"});

    // Clicking the open header keeps it open.
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->HeaderRect(2).center());
    EXPECT_EQ(view.bar->ActiveHeader(), 2);

    // Pressing on one entry and releasing on another clicks neither.
    log.events.clear();
    QTest::mousePress(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(2, 0).center());
    QTest::mouseRelease(view.bar, Qt::LeftButton, {}, view.bar->ButtonRect(2, 1).center());
    EXPECT_EQ(log.events, std::vector<std::string>{"bar"});

    // The right button clicks nothing.
    log.events.clear();
    QTest::mouseClick(view.bar, Qt::RightButton, {}, view.bar->ButtonRect(2, 0).center());
    EXPECT_TRUE(log.events.empty());
}

TEST(OutlookBarPointer, EveryMoveReachesOnMouseMove)
{
    BarOnBackdrop view;
    Fill(*view.bar, {2});
    int moves = 0;
    view.bar->OnMouseMove = [&] { ++moves; };
    QTest::mouseMove(view.bar, QPoint(20, 10));
    QTest::mouseMove(view.bar, QPoint(20, 100));
    QTest::mouseMove(view.bar, QPoint(1, 1));
    EXPECT_EQ(moves, 3);
}

void Wheel(QWidget *widget, QPoint at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

TEST(OutlookBarScrolling, WheelAndScrollButtonsMoveTheEntries)
{
    BarOnBackdrop view(QSize(158, 200));
    Fill(*view.bar, {30, 1});
    view.bar->SetActiveHeader(0);
    int barClicks = 0;
    view.bar->OnClick = [&] { ++barClicks; };
    const QRect body = view.bar->BodyRect(); // 27 .. 168 - 1: 141 pixels
    ASSERT_EQ(body.height(), 200 - 5 - 22 - 5 - 27);
    EXPECT_EQ(view.bar->MaxScrollOffset(), 30 * 30 - body.height());
    EXPECT_EQ(view.bar->ScrollOffset(), 0);
    EXPECT_TRUE(view.bar->ScrollUpRect().isEmpty());
    ASSERT_FALSE(view.bar->ScrollDownRect().isEmpty());

    Wheel(view.bar, body.center(), -120);
    EXPECT_EQ(view.bar->ScrollOffset(), 30);
    EXPECT_EQ(view.bar->HitTest(QPoint(40, body.top() + 1)), (BarHit{BarHit::Kind::Button, 0, 1}));

    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ScrollDownRect().center());
    EXPECT_EQ(view.bar->ScrollOffset(), 60);
    ASSERT_FALSE(view.bar->ScrollUpRect().isEmpty());
    QTest::mouseClick(view.bar, Qt::LeftButton, {}, view.bar->ScrollUpRect().center());
    EXPECT_EQ(view.bar->ScrollOffset(), 30);
    EXPECT_EQ(barClicks, 0); // the scroll buttons belong to the bar itself

    // The end is clamped; the rows never paint over the header below.
    Wheel(view.bar, body.center(), -120 * 100);
    EXPECT_EQ(view.bar->ScrollOffset(), view.bar->MaxScrollOffset());
    EXPECT_TRUE(view.bar->ScrollDownRect().isEmpty());
    QTest::mouseMove(view.bar, view.bar->ButtonRect(0, 29).center());
    EXPECT_EQ(view.bar->HoveredItem(), (BarHit{BarHit::Kind::Button, 0, 29}));
    const QImage shot = view.Shot();
    EXPECT_EQ(shot.pixelColor(5 + TileWidth, view.bar->HeaderRect(1).top() + 1), TileMark);
    EXPECT_EQ(shot.pixelColor(60, view.bar->HeaderRect(1).top() - 2), Backdrop);

    // Opening another header starts at its top.
    view.bar->SetActiveHeader(1);
    view.bar->SetActiveHeader(0);
    EXPECT_EQ(view.bar->ScrollOffset(), 0);
}

// ---- the layout made once per change --------------------------------------------

// A bar's content and where it stands.
struct BarState {
    QSize size;
    std::vector<int> buttonsPerHeader;
    int active = -1;
    int scrollRows = 0;
};

const QColor PictureColor(0, 160, 0);

// One picture, shared by every entry of the bars in the layout tests.
const ImageList &EntryPictures()
{
    static const ImageList list = [] {
        ImageList images;
        QImage picture(24, 24, QImage::Format_ARGB32);
        picture.fill(PictureColor);
        images.AddIcon(picture);
        return images;
    }();
    return list;
}

void ShowPictures(LauncherBar &bar)
{
    for (int h = 0; h < bar.HeaderCount(); ++h) {
        bar.Header(h).SmallImages = &EntryPictures();
        for (int e = 0; e < bar.Header(h).ButtonCount(); ++e)
            bar.Header(h).Button(e).ImageIndex = 0;
    }
}

void Apply(LauncherBar &bar, const BarState &state)
{
    Fill(bar, state.buttonsPerHeader);
    ShowPictures(bar);
    bar.SetActiveHeader(state.active);
    bar.ScrollByRows(state.scrollRows);
}

// The bar painted on the backdrop as one area, or as strips 13 lines
// high painted one by one, so that areas begin and end inside headers and
// entry rows.
QImage Painted(LauncherBar &bar, bool inStrips)
{
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Backdrop);
    if (!inStrips) {
        bar.render(&image);
        return image;
    }
    for (int y = 0; y < bar.height(); y += 13)
        bar.render(&image, QPoint(0, y), QRegion(0, y, bar.width(), 13));
    return image;
}

// Every point in and around the bar, for hit tests.
std::vector<QPoint> PointsAround(const LauncherBar &bar)
{
    std::vector<QPoint> points;
    for (int y = -3; y < bar.height() + 3; ++y)
        for (int x = -3; x < bar.width() + 3; ++x)
            points.emplace_back(x, y);
    return points;
}

// True when some pixel of `area` differs from the backdrop.
bool AreaShowsSomething(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != Backdrop)
                return true;
    return false;
}

// Where two pictures first differ, in words; empty when they are the same.
std::string FirstDifference(const QImage &seen, const QImage &expected)
{
    if (seen.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": "
                       + seen.pixelColor(x, y).name().toStdString() + " instead of "
                       + expected.pixelColor(x, y).name().toStdString();
    return {};
}

// The bar that went through changes against one laid out afresh in the
// end state: same geometry, same hit test at every point, same picture.
void ExpectSameBar(BarOnBackdrop &changed, BarOnBackdrop &fresh)
{
    LauncherBar &a = *changed.bar, &b = *fresh.bar;
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.HeaderCount(), b.HeaderCount());
    ASSERT_EQ(a.ActiveHeader(), b.ActiveHeader());
    EXPECT_EQ(a.BodyRect(), b.BodyRect());
    EXPECT_EQ(a.ScrollOffset(), b.ScrollOffset());
    EXPECT_EQ(a.MaxScrollOffset(), b.MaxScrollOffset());
    EXPECT_EQ(a.ScrollUpRect(), b.ScrollUpRect());
    EXPECT_EQ(a.ScrollDownRect(), b.ScrollDownRect());
    for (int h = 0; h < a.HeaderCount(); ++h) {
        EXPECT_EQ(a.HeaderRect(h), b.HeaderRect(h)) << "header " << h;
        ASSERT_EQ(a.Header(h).ButtonCount(), b.Header(h).ButtonCount());
        for (int e = 0; e < a.Header(h).ButtonCount(); ++e)
            EXPECT_EQ(a.ButtonRect(h, e), b.ButtonRect(h, e)) << "entry " << h << "." << e;
    }
    int wrongHits = 0;
    for (const QPoint point : PointsAround(a))
        if (a.HitTest(point) != b.HitTest(point) && ++wrongHits <= 3)
            ADD_FAILURE() << "hit test at " << point.x() << "," << point.y();

    // Scrolling hovers what lies under the pointer wherever an earlier
    // test left it; both bars are compared with the pointer away.
    for (LauncherBar *bar : {&a, &b}) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar, &leave);
    }
    const QImage shot = changed.Shot();
    EXPECT_EQ(FirstDifference(shot, fresh.Shot()), "");
    EXPECT_EQ(FirstDifference(Painted(a, true), Painted(a, false)), "") << "painted in strips";
    // Each header on the bar shows its tile from its first row to its
    // last, each entry row wholly in the body shows its caption, and
    // every part of an entry's picture inside the body shows.
    const QRect barRect = a.rect();
    for (int h = 0; h < a.HeaderCount(); ++h) {
        const QRect header = a.HeaderRect(h) & barRect;
        if (header.isEmpty())
            continue;
        EXPECT_EQ(shot.pixelColor(header.left(), header.top()), TileMark) << "header " << h;
        EXPECT_EQ(shot.pixelColor(header.left(), header.bottom()), TileMark) << "header " << h;
    }
    if (a.ActiveHeader() < 0)
        return;
    for (int e = 0; e < a.Header(a.ActiveHeader()).ButtonCount(); ++e) {
        const QRect row = a.ButtonRect(a.ActiveHeader(), e);
        if (a.BodyRect().contains(row)) {
            EXPECT_TRUE(AreaShowsSomething(shot, row.adjusted(29, 0, -30, 0))) << "entry " << e;
        }
        const QRect picture = QRect(row.left() + 4, row.top() + 3, 24, 24) & a.BodyRect();
        for (const QPoint corner : {picture.topLeft(), picture.bottomRight()})
            if (!picture.isEmpty() && shot.pixelColor(corner) != PictureColor)
                ADD_FAILURE() << "entry " << e << " picture at " << corner.x() << "," << corner.y();
    }
}

struct CacheCase {
    const char *name;
    BarState start;
    std::function<void(LauncherBar &)> change; // made after the layout was read
    BarState end;
};

TEST(OutlookBarLayoutCache, AfterEachChangeTheBarMatchesOneLaidOutAfresh)
{
    const QSize tall(158, 300), short_(158, 200);
    const std::vector<int> three = {2, 12, 2};
    std::vector<int> twenty(20, 3);
    const CacheCase cases[] = {
        {"resized shorter", {tall, three, 1, 2}, [](LauncherBar &bar) { bar.resize(158, 200); }, {short_, three, 1, 2}},
        {"resized taller at the end of the entries clamps the offset",
         {short_, three, 1, 100},
         [](LauncherBar &bar) { bar.resize(158, 300); },
         {tall, three, 1, 100}},
        {"resized narrower",
         {tall, three, 1, 0},
         [](LauncherBar &bar) { bar.resize(100, 300); },
         {QSize(100, 300), three, 1, 0}},
        {"entries added to the open header",
         {tall, {2, 3, 2}, 1, 0},
         [](LauncherBar &bar) {
             for (int e = 3; e < 12; ++e)
                 bar.Header(1).AddButton().Caption = QStringLiteral(" Entry %1").arg(e);
         },
         {tall, three, 1, 0}},
        {"headers added after the open one",
         {tall, {2, 12}, 1, 1},
         [](LauncherBar &bar) {
             BarCategory &header = bar.AddHeader();
             header.Caption = QStringLiteral("Header 2");
             header.BackgroundStyle = BarBackgroundStyle::btTransparent;
             for (int e = 0; e < 2; ++e)
                 header.AddButton().Caption = QStringLiteral(" Entry %1").arg(e);
         },
         {tall, three, 1, 1}},
        {"another header opened",
         {tall, three, 1, 2},
         [](LauncherBar &bar) { bar.SetActiveHeader(2); },
         {tall, three, 2, 0}},
        {"the open header closed",
         {tall, three, 1, 2},
         [](LauncherBar &bar) { bar.SetActiveHeader(-1); },
         {tall, three, -1, 0}},
        {"scrolled down", {tall, three, 1, 0}, [](LauncherBar &bar) { bar.ScrollByRows(3); }, {tall, three, 1, 3}},
        {"scrolled back up", {tall, three, 1, 4}, [](LauncherBar &bar) { bar.ScrollByRows(-3); }, {tall, three, 1, 1}},
        {"more headers than the bar holds, another opened",
         {tall, twenty, 4, 0},
         [](LauncherBar &bar) { bar.SetActiveHeader(13); },
         {tall, twenty, 13, 0}},
        {"more headers than the bar holds, resized",
         {tall, twenty, 2, 0},
         [](LauncherBar &bar) { bar.resize(158, 611); },
         {QSize(158, 611), twenty, 2, 0}},
    };
    for (const CacheCase &c : cases) {
        SCOPED_TRACE(c.name);
        BarOnBackdrop changed(c.start.size);
        Apply(*changed.bar, c.start);
        // Read the layout and paint it, so that a stale one would be kept.
        for (const QPoint point : PointsAround(*changed.bar))
            (void)changed.bar->HitTest(point);
        (void)changed.Shot();
        c.change(*changed.bar);
        ShowPictures(*changed.bar); // for entries the change added
        changed.window.resize(changed.bar->size());

        BarOnBackdrop fresh(c.end.size);
        Apply(*fresh.bar, c.end);
        ExpectSameBar(changed, fresh);
    }
}

// What the window shows after the repaints the bar asked for, without a
// repaint of the whole window.
QImage ShownOnScreen(QWidget &window)
{
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(OutlookBarPointer, RepaintsOfHoveredItemsLeaveTheSamePictureAsAFullPaint)
{
    BarOnBackdrop view;
    Fill(*view.bar, {12, 1, 1});
    view.bar->SetActiveHeader(0);
    view.bar->SetXPBackground(RgbColor(10, 200, 10));
    view.bar->SetHeaderHighlightFontColor(RgbColor(0, 255, 0));
    ASSERT_EQ(ShownOnScreen(view.window).size(), view.Shot().size());

    const QRect body = view.bar->BodyRect();
    const struct {
        const char *name;
        QPoint at;
    } moves[] = {
        {"first header", view.bar->HeaderRect(0).center()},
        {"an entry", view.bar->ButtonRect(0, 2).center()},
        {"the next entry", view.bar->ButtonRect(0, 3).center()},
        {"an entry cut by the header below", QPoint(40, body.bottom() - 2)},
        {"the last header", view.bar->HeaderRect(2).center()},
        {"a separator", QPoint(40, view.bar->HeaderRect(2).top() - 2)},
        {"an entry again", view.bar->ButtonRect(0, 0).center()},
        {"the left border", QPoint(2, view.bar->ButtonRect(0, 0).center().y())},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.name);
        QTest::mouseMove(view.bar, move.at);
        const QImage shown = ShownOnScreen(view.window);
        EXPECT_EQ(FirstDifference(shown, view.Shot()), "");
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.bar, &leave);
    EXPECT_EQ(view.bar->HoveredItem(), BarHit{});
    EXPECT_EQ(FirstDifference(ShownOnScreen(view.window), view.Shot()), "");
}

TEST(OutlookBarLayout, ThousandsOfHeadersStandWhereTheArithmeticPutsThem)
{
    BarOnBackdrop view(QSize(158, 639));
    Fill(*view.bar, std::vector<int>(5000, 1));
    const struct {
        int active;
        int header;
        int expectedTop;
    } cases[] = {
        {-1, 0, 5},
        {-1, 4999, 5 + 4999 * 27},
        {0, 1, 5 + 22 + 5},
        {2500, 2500, 5 + 2500 * 27},
        {2500, 2501, 5 + 2500 * 27 + 22 + 5},
        {2500, 4999, 5 + 2500 * 27 + 2499 * 27},
    };
    for (const auto &c : cases) {
        view.bar->SetActiveHeader(c.active);
        EXPECT_EQ(view.bar->HeaderRect(c.header), QRect(5, c.expectedTop, 148, 22)) << c.active << " " << c.header;
        EXPECT_EQ(view.bar->HitTest(QPoint(60, c.expectedTop)), (BarHit{BarHit::Kind::Header, c.header, -1}));
        EXPECT_EQ(view.bar->HitTest(QPoint(60, c.expectedTop + 21)), (BarHit{BarHit::Kind::Header, c.header, -1}));
        EXPECT_EQ(view.bar->HitTest(QPoint(60, c.expectedTop + 22)), BarHit{});
    }
    EXPECT_EQ(view.bar->Header(4321).Index(), 4321);
    EXPECT_EQ(view.bar->Header(4321).Button(0).Index(), 0);
}

} // namespace
} // namespace tavrin
