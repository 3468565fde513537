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

constexpr int ItemCount = 5000;

// The common ideographs that have a reading.
std::vector<char32_t> ReadableCharacters()
{
    std::vector<char32_t> characters;
    for (char32_t c = 0x4E00; c <= 0x9FA5; ++c) {
        if (!HanReadings(c).empty())
            characters.push_back(c);
    }
    return characters;
}

class ItemMaker {
public:
    ItemMaker() : characters_(ReadableCharacters()) {}

    QString ChineseName(int length)
    {
        QString name;
        for (int i = 0; i < length; ++i) {
            const char32_t c = characters_[Pick(characters_.size())];
            name += QString::fromUcs4(&c, 1);
        }
        return name;
    }

    QString LatinWord()
    {
        static const char *const onsets[] = {"b", "k", "d", "f", "g", "l",  "m",  "n",  "p",
                                             "r", "s", "t", "v", "z", "st", "tr", "gr", "pl"};
        static const char *const vowels[] = {"a", "e", "i", "o", "u", "ei", "ou"};
        QString word;
        const std::size_t syllables = 1 + Pick(3);
        for (std::size_t s = 0; s < syllables; ++s)
            word += QLatin1String(onsets[Pick(std::size(onsets))]) + QLatin1String(vowels[Pick(std::size(vowels))]);
        word[0] = word[0].toUpper();
        return word;
    }

    FindItem Next()
    {
        FindItem item;
        item.category = QStringLiteral("Category %1").arg(Pick(20));
        const std::size_t kind = Pick(3);
        if (kind == 0) {
            item.caption = ChineseName(2 + int(Pick(4)));
        } else if (kind == 1) {
            item.caption = LatinWord();
            for (std::size_t w = Pick(3); w > 0; --w)
                item.caption += u' ' + LatinWord();
        } else {
            item.caption = LatinWord() + ChineseName(2 + int(Pick(2)));
        }
        item.fileName = LatinWord().toLower() + QStringLiteral(".desktop");
        if (Pick(4) == 0)
            item.desktopNames = {ChineseName(3), LatinWord() + u' ' + LatinWord()};
        return item;
    }

private:
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    std::vector<char32_t> characters_;
    std::mt19937 random_{20240611};
};

std::vector<FindItem> MakeItems()
{
    ItemMaker maker;
    std::vector<FindItem> items;
    for (int i = 0; i < ItemCount; ++i)
        items.push_back(maker.Next());
    const char16_t *const known[] = {u"网易云音乐", u"QQ音乐", u"微信", u"Visual Studio Code", u"银行助手"};
    for (std::size_t k = 0; k < std::size(known); ++k)
        items[k * 997].caption = QString::fromUtf16(known[k]);
    return items;
}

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
