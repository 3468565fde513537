// Find as you type over 5,000 entries: the time of each key as the user
// types a query letter by letter (FindIndex::Find on every prefix), next
// to a plain case-insensitive substring scan of the captions
// (QString::contains) in the same run, and the time to make the index.
//
// The entries are made here: Chinese captions of two to five characters
// drawn from the readings table, Latin ones of made-up words, and mixes
// ("Kavo音乐"), each with a file name and some with desktop names; a few
// known ones among them ("网易云音乐", "Visual Studio Code") give the
// queries something to find. No display needed.
//
//   find_bench [repeats]    each key timed `repeats` times (default 5), its
//                           median counting

#include "FindBenchItems.h"
#include "find/FindIndex.h"
#include "find/HanReadings.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using namespace tavrin;
using tavrin::bench::MakeItems;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct KeyTimes {
    std::vector<double> find;
    std::vector<double> scan;
    std::size_t matches = 0;
};

// Every prefix of the query in turn, as typed.
KeyTimes TypeQuery(const FindIndex &index, const QStringList &captions, const QString &query, int repeats)
{
    KeyTimes times;
    QElapsedTimer timer;
    for (qsizetype typed = 1; typed <= query.size(); ++typed) {
        const QString keys = query.left(typed);
        std::vector<double> find, scan;
        for (int r = 0; r < repeats; ++r) {
            timer.start();
            const std::vector<FindMatch> matches = index.Find(keys);
            find.push_back(double(timer.nsecsElapsed()) / 1000.0);
            times.matches = matches.size();

            timer.start();
            std::size_t found = 0;
            for (const QString &caption : captions)
                found += caption.contains(keys, Qt::CaseInsensitive) ? 1 : 0;
            scan.push_back(double(timer.nsecsElapsed()) / 1000.0);
            if (found > std::size_t(captions.size()))
                std::abort(); // keeps the scan's result in use
        }
        times.find.push_back(Median(find));
        times.scan.push_back(Median(scan));
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::vector<FindItem> items = MakeItems();
    QStringList captions;
    for (const FindItem &item : items)
        captions << item.caption;

    std::vector<double> builds;
    QElapsedTimer timer;
    for (int r = 0; r < 3; ++r) {
        timer.start();
        const FindIndex built(items);
        builds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const FindIndex index(items);

    std::printf("find_bench: %d items, readings table %zu bytes, each key timed %d times (median)\n", index.Size(),
                HanReadingsTableBytes(), repeats);
    std::printf("index made in %.1f ms (median of 3)\n\n", Median(builds));
    std::printf("%-26s %5s %7s | %10s %10s | %10s %10s\n", "query (typed key by key)", "keys", "matches", "find med",
                "find worst", "scan med", "scan worst");

    struct Case {
        const char *what;
        const char16_t *query;
    };
    const Case cases[] = {
        {"Latin prefix", u"visual stu"}, {"Latin word start", u"studio"}, {"full pinyin", u"wangyiyunyinyue"},
        {"initials", u"wyyyy"},          {"mixed", u"qqyinyue"},          {"mixed initials", u"wangyyyy"},
        {"Chinese as written", u"音乐"}, {"no match", u"zzqxjv"},
    };
    for (const Case &c : cases) {
        const QString query = QString::fromUtf16(c.query);
        const KeyTimes times = TypeQuery(index, captions, query, repeats);
        const QString label = QStringLiteral("%1 \"%2\"").arg(QLatin1String(c.what), query);
        std::printf("%-26s %5zu %7zu | %8.0f µs %8.0f µs | %8.0f µs %8.0f µs\n", qPrintable(label), times.find.size(),
                    times.matches, Median(times.find), *std::max_element(times.find.begin(), times.find.end()),
                    Median(times.scan), *std::max_element(times.scan.begin(), times.scan.end()));
    }
    std::printf("\nmatches: after the last key; find: FindIndex::Find (captions, desktop names, file names,\n"
                "pinyin, ranked); scan: QString::contains over the captions only, case-insensitive.\n");
    return 0;
}
