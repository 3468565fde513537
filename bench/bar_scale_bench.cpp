// The launcher bar with very many categories: a store of 10,000 categories
// with one entry each next to the demo-sized store (4 categories, 15
// entries), measured in the same run, offscreen.
//
// For each store, in CPU time of the one thread (the machine may be busy):
//   - the plain read: the statements PopulateBar issues (through the
//     indexed copy of the entries, as PopulateBar reads them), with nothing
//     built;
//   - PopulateBar into a real bar with real entry pictures;
//   - the bar's share of that: the calls PopulateBar made, recorded and
//     replayed into a fresh bar without the store;
//   - the first layout and paint of the filled bar;
//   - one pointer move over the bar, the repaint it causes included: the
//     mean of 1,000 moves at varying positions.

#include "launcherbar/BarPopulationTarget.h"
#include "launcherbar/EntryIcons.h"
#include "launcherbar/LauncherBar.h"
#include "bar/PopulateBar.h"
#include "pictures/ImageList.h"
#include "store/Database.h"
#include "store/IndexedEntryCopy.h"
#include "store/Statements.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tavrin;

constexpr int Moves = 1000;
const QSize BarSize(158, 639);

// CPU time this thread has used since it was made or restarted.
class CpuTimer {
public:
    CpuTimer() { restart(); }
    void restart() { start_ = Now(); }
    qint64 nsecsElapsed() const { return Now() - start_; }

private:
    static qint64 Now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
    }
    qint64 start_ = 0;
};

// Passes every call on to another builder and keeps it, so the same calls
// can be made again on a fresh bar without the store.
class RecordingBuilder : public BarBuilder {
public:
    using Call = std::function<void(BarBuilder &)>;
    explicit RecordingBuilder(BarBuilder &inner) : inner_(inner) {}

    int AddHeader(const QString &caption) override
    {
        calls.push_back([caption](BarBuilder &bar) { bar.AddHeader(caption); });
        return inner_.AddHeader(caption);
    }
    int AddButton(int header, const QString &caption, const QString &hint) override
    {
        calls.push_back([=](BarBuilder &bar) { bar.AddButton(header, caption, hint); });
        return inner_.AddButton(header, caption, hint);
    }
    bool AddEntryIcon(const QString &target) override
    {
        calls.push_back([target](BarBuilder &bar) { bar.AddEntryIcon(target); });
        return inner_.AddEntryIcon(target);
    }
    void UseSmallImages(int header) override
    {
        calls.push_back([header](BarBuilder &bar) { bar.UseSmallImages(header); });
        inner_.UseSmallImages(header);
    }
    void SetButtonImageIndex(int header, int button, int imageIndex) override
    {
        calls.push_back([=](BarBuilder &bar) { bar.SetButtonImageIndex(header, button, imageIndex); });
        inner_.SetButtonImageIndex(header, button, imageIndex);
    }
    int HeaderCount() const override { return inner_.HeaderCount(); }
    void SetActiveHeader(int header) override
    {
        calls.push_back([header](BarBuilder &bar) { bar.SetActiveHeader(header); });
        inner_.SetActiveHeader(header);
    }
    void SetHeaderTransparent(int header) override
    {
        calls.push_back([header](BarBuilder &bar) { bar.SetHeaderTransparent(header); });
        inner_.SetHeaderTransparent(header);
    }

    std::vector<Call> calls;

private:
    BarBuilder &inner_;
};

// Targets of every kind the demo folder holds, dealt out in turn.
const QString Targets[] = {
    QStringLiteral("/usr/bin/xterm"),
    QStringLiteral("/etc/os-release"),
    QStringLiteral("/usr/share/doc"),
    QStringLiteral("https://www.debian.org/"),
    QStringLiteral("www.qt.io"),
    QStringLiteral("::{645ff040-5081-101b-9f08-00aa002f954e}"),
    QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"),
    QStringLiteral("/tmp"),
    QStringLiteral("/nowhere/missing.exe"),
};

// A store of `categories` categories; entry i belongs to category
// i % categories, so the demo shape (4, 15) and one entry per category
// (n, n) come from the same builder.
void BuildStore(Database &db, int categories, int entries)
{
    db.Execute(QStringLiteral("create table 分类(编号 integer primary key, 名称, 排序);"));
    db.Execute(QStringLiteral("create table 软件(编号 integer primary key, 名称, 路径, 参数, 分类, 排序);"));
    db.Execute(QStringLiteral("begin;"));
    for (int c = 0; c < categories; ++c)
        db.Execute(QStringLiteral("insert into 分类(名称, 排序) values (?1, ?2);"),
                   {QStringLiteral("分类 %1").arg(c), QString::number(c)});
    const int targetCount = static_cast<int>(std::size(Targets));
    for (int i = 0; i < entries; ++i)
        db.Execute(QStringLiteral("insert into 软件(名称, 路径, 参数, 分类, 排序) values (?1, ?2, '', ?3, ?4);"),
                   {QStringLiteral("条目 %1").arg(i), Targets[i % targetCount],
                    QStringLiteral("分类 %1").arg(i % categories), QString::number(i)});
    db.Execute(QStringLiteral("commit;"));
}

// The statements PopulateBar issues, their columns read, nothing built.
qint64 PlainReadNs(Database &db)
{
    CpuTimer timer;
    const IndexedEntryCopy entriesByCategory(db);
    qsizetype characters = 0;
    StatementPtr scan = db.Prepare(sql::ScanCategories);
    while (scan->Next())
        ++characters;
    scan.reset();
    StatementPtr categories = db.Prepare(sql::SelectCategoriesOrdered);
    StatementPtr count = db.Prepare(sql::CountEntriesOfCategory);
    StatementPtr entries = db.Prepare(sql::SelectEntriesOfCategory);
    while (categories->Next()) {
        const QString name = categories->ColumnText(1);
        count->Reset();
        count->BindText(1, name);
        count->Next();
        characters += count->ColumnText(0).size();
        entries->Reset();
        entries->BindText(1, name);
        while (entries->Next())
            characters += entries->ColumnText(1).size() + entries->ColumnText(2).size() + entries->ColumnText(3).size();
    }
    const qint64 elapsed = timer.nsecsElapsed();
    if (characters < 0)
        std::abort();
    return elapsed;
}

struct Figures {
    int headers = 0;
    int buttons = 0;
    qint64 readNs = 0;
    qint64 populateNs = 0;
    qint64 replayNs = 0; // the same calls into a fresh bar, no store
    qint64 firstPaintNs = 0;
    qint64 moveNs = 0; // mean of Moves
};

// Moves the pointer over the bar: down the headers at the top, through
// the open header's body and over the bottom edge, in a zigzag across.
qint64 MeanMoveNs(LauncherBar &bar)
{
    CpuTimer timer;
    for (int i = 0; i < Moves; ++i) {
        const QPointF at((i * 37) % bar.width(), (i * 53) % bar.height());
        QMouseEvent move(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
        QApplication::processEvents(); // the repaint the move asked for
    }
    return timer.nsecsElapsed() / Moves;
}

Figures Measure(int categories, int entries, const ImageList &imageList2)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        std::exit(1);
    Database db;
    db.Open(dir.filePath(QStringLiteral("data.db")));
    BuildStore(db, categories, entries);

    Figures figures;
    figures.readNs = PlainReadNs(db);

    std::vector<RecordingBuilder::Call> calls;
    {
        LauncherBar bar;
        bar.resize(BarSize);
        ImageList imageList1;
        EntryIcons icons(imageList1, imageList2);
        BarPopulationTarget target(bar, imageList1, icons, [](BarEntry *) {});
        RecordingBuilder recorder(target);
        CpuTimer timer;
        PopulateBar(db, recorder);
        figures.populateNs = timer.nsecsElapsed();
        calls = std::move(recorder.calls);
    }

    LauncherBar bar;
    bar.resize(BarSize);
    ImageList imageList1;
    EntryIcons icons(imageList1, imageList2);
    BarPopulationTarget target(bar, imageList1, icons, [](BarEntry *) {});
    CpuTimer timer;
    for (const RecordingBuilder::Call &call : calls)
        call(target);
    figures.replayNs = timer.nsecsElapsed();

    timer.restart();
    bar.show();
    bar.repaint();
    QApplication::processEvents();
    figures.firstPaintNs = timer.nsecsElapsed();

    figures.moveNs = MeanMoveNs(bar);
    figures.headers = bar.HeaderCount();
    for (int i = 0; i < bar.HeaderCount(); ++i)
        figures.buttons += bar.Header(i).ButtonCount();
    return figures;
}

double Ms(qint64 ns)
{
    return static_cast<double>(ns) / 1e6;
}

void Row(const char *what, qint64 big, qint64 demo)
{
    std::printf("%-34s %12.3f %12.3f %10.1f\n", what, Ms(big), Ms(demo),
                static_cast<double>(big) / static_cast<double>(std::max<qint64>(demo, 1)));
}

} // namespace

int main(int argc, char **argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int categories = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (categories <= 0) {
        std::fprintf(stderr, "usage: bar_scale_bench [categories]\n");
        return 2;
    }

    ImageList imageList2;
    if (!LoadStockPictures(imageList2))
        return 1;

    const Figures demo = Measure(4, 15, imageList2);
    const Figures big = Measure(categories, categories, imageList2);

    std::printf("bar %dx%d, offscreen; %d pointer moves each; CPU time of the thread\n", BarSize.width(),
                BarSize.height(), Moves);
    std::printf("%-34s %12s %12s %10s\n", "", (std::to_string(big.headers) + "x1 ms").c_str(), "demo ms", "ratio");
    Row("plain read of the statements", big.readNs, demo.readNs);
    Row("PopulateBar", big.populateNs, demo.populateNs);
    Row("  its calls replayed, no store", big.replayNs, demo.replayNs);
    Row("first layout and paint", big.firstPaintNs, demo.firstPaintNs);
    Row("populate + first paint", big.populateNs + big.firstPaintNs, demo.populateNs + demo.firstPaintNs);
    Row("replayed calls + first paint", big.replayNs + big.firstPaintNs, demo.replayNs + demo.firstPaintNs);
    Row("one pointer move (mean)", big.moveNs, demo.moveNs);
    return big.headers == categories && big.buttons == categories && demo.buttons == 15 ? 0 : 1;
}
