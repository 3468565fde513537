#pragma once

// Find as you type over every entry of the bar.
//
// Each item is known by its caption, by the names its desktop entry gives
// (Name, GenericName, Keywords in the user's language) and by its target's
// file name. A query matches a text case- and accent-insensitively
// (FoldForFind) and, where the text holds Chinese characters, by their
// readings in pinyin without tones (HanReadings.h): in full (微信 by
// "weixin"), by initials ("wx") or any mix ("wxin", "weix"), each
// character taking a non-empty beginning of any of its readings, so that
// polyphones are found under every common reading. Read this way, blanks
// and punctuation count for nothing, in the query and in the text alike
// ("qq yinyue" and "qqyy" find QQ音乐, "qqyinyue" finds "QQ 音乐"); such a
// match must read at least one character (a query of letters alone is
// matched as written), and a query of more than 63 letters is matched as
// written only.
//
// Ranking, best first:
//   Exact      the whole text (or every character read in full);
//   Prefix     the text's beginning;
//   WordStart  a word's beginning, or the characters' initials from the
//              first character on;
//   Substring  anywhere else.
// A word begins after blanks and punctuation ("-", "_", "." among them),
// at a capital after a small letter (camelCase) or before one after
// capitals ("XMLParser"), and at and after each Chinese character. The
// file name counts also without its extension.
// An item counts with its best match over all its texts, the caption
// winning a tie. Among equals the larger weight (SetWeights: how often the
// item was started lately) comes first, then the order the items were
// given in.
//
// Made once from a snapshot of the entries; Find is fast enough to run on
// every key with thousands of items (bench/find_bench).

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tavrin {

struct FindItem {
    QString caption;
    QString category;
    // Name, GenericName and Keywords of a desktop entry target; empty
    // for others.
    QStringList desktopNames;
    // The target's file name ("firefox.desktop", "report.pdf"); may be empty.
    QString fileName;
};

enum class FindRank { Exact = 0, Prefix = 1, WordStart = 2, Substring = 3 };

struct FindMatch {
    int item = -1; // index into the items given
    FindRank rank = FindRank::Substring;

    bool operator==(const FindMatch &) const = default;
};

class FindIndex {
public:
    FindIndex() = default;
    explicit FindIndex(std::vector<FindItem> items);

    int Size() const;
    const FindItem &Item(int index) const;

    // One weight per item, in item order (missing ones count 0).
    void SetWeights(std::vector<double> weights);

    // The matching items, best first. An empty or blank query matches nothing.
    std::vector<FindMatch> Find(const QString &query) const;

private:
    struct Store;
    std::vector<FindItem> items_;
    // The items' texts prepared for matching (FindIndex.cpp); never changed
    // once made, so copies of the index share it.
    std::shared_ptr<const Store> store_;
    std::vector<double> weights_;
};

} // namespace tavrin
