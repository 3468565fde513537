// Find as you type on screen: the launcher bar with 5,000 entries in 20
// categories, each key of a query sent to it as the keyboard would and
// the window painted again, timed from the key to the end of that paint
// (what the user waits for before the matches show), next to a plain
// case-insensitive substring scan of the captions (QString::contains) in
// the same run. The first key of the first find also makes the index:
// it is shown on its own line. Runs on any display (the test desktop's,
// or QT_QPA_PLATFORM=offscreen).
//
//   find_screen_bench [repeats]   each query typed `repeats` times (default 5)

#include "FindBenchItems.h"
#include "bar/EntryHint.h"
#include "launcherbar/LauncherBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace tavrin;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Worst(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

// One key to whatever has the keyboard (the bar, then the find line), and
// the window painted at once; milliseconds.
double KeyToPaint(QWidget &window, QWidget &bar, QChar key)
{
    QElapsedTimer timer;
    timer.start();
    QWidget *target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &bar;
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendPostedEvents(); // a look-up the key left for later
    window.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const std::vector<FindItem> items = bench::MakeItems();
    QStringList captions;
    QWidget window;
    window.resize(174, 673);
    auto *bar = new LauncherBar(&window);
    bar->setGeometry(window.rect());
    std::vector<BarCategory *> categories;
    for (int c = 0; c < 20; ++c) {
        BarCategory &header = bar->AddHeader();
        header.Caption = QStringLiteral(" Category %1").arg(c);
        categories.push_back(&header);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        BarEntry &entry = categories[i % categories.size()]->AddButton();
        entry.Caption = QStringLiteral(" ") + items[i].caption;
        entry.Hint = ComposeEntryHint(QStringLiteral("/opt/bench/") + items[i].fileName, QString());
        captions << items[i].caption;
    }
    bar->SetActiveHeader(0);
    window.show();
    window.activateWindow();
    bar->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    struct Case {
        const char *what;
        const char16_t *query;
    };
    const Case cases[] = {
        {"Latin prefix", u"visual stu"}, {"full pinyin", u"wangyiyunyinyue"},
        {"initials", u"wyyyy"},          {"mixed", u"qqyinyue"},
        {"no match", u"zzqxjv"},
    };

    std::printf("find_screen_bench: %zu entries in %zu categories, each query typed %d times\n", items.size(),
                categories.size(), repeats);
    std::printf("%-28s %5s | %10s %10s | %10s %10s\n", "query (typed key by key)", "keys", "screen med", "screen worst",
                "scan med", "scan worst");
    bool first = true;
    for (const Case &c : cases) {
        const QString query = QString::fromUtf16(c.query);
        std::vector<double> screen, scan;
        for (int r = 0; r < repeats; ++r) {
            bar->EndFind();
            bar->setFocus(Qt::OtherFocusReason);
            for (qsizetype typed = 0; typed < query.size(); ++typed) {
                const double ms = KeyToPaint(window, *bar, query.at(typed));
                if (first) {
                    std::printf("%-28s %5d | %7.2f ms\n", "first key (the index made)", 1, ms);
                    first = false;
                    continue;
                }
                screen.push_back(ms);
                QElapsedTimer timer;
                timer.start();
                std::size_t found = 0;
                const QString keys = query.left(typed + 1);
                for (const QString &caption : captions)
                    found += caption.contains(keys, Qt::CaseInsensitive) ? 1 : 0;
                scan.push_back(double(timer.nsecsElapsed()) / 1e6);
                if (found > std::size_t(captions.size()))
                    std::abort(); // keeps the scan's result in use
            }
        }
        const QString label = QStringLiteral("%1 \"%2\"").arg(QLatin1String(c.what), query);
        std::printf("%-28s %5lld | %7.2f ms %7.2f ms | %7.2f ms %7.2f ms\n", qPrintable(label),
                    static_cast<long long>(query.size()), Median(screen), Worst(screen), Median(scan), Worst(scan));
    }
    std::printf("\nscreen: the key sent to the bar (or its find line) until the window is painted again with the\n"
                "matches; scan: QString::contains over the captions only. One frame at 60 Hz: 16.7 ms.\n");
    return 0;
}
