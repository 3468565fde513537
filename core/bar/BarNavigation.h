#pragma once

// Moving the keyboard focus through the launcher bar, over plain numbers.
//
// The bar reads top to bottom as: the headers up to the open one, the open
// header's entries, the headers after it. Up and Down step through that
// order (no wrapping); Home and End go to the open header's first and last
// entry, Page Up and Page Down a page of entries; the category keys open the
// header before or after the open one and put the focus on its first entry
// (on the header itself when it has none).

#include <QString>
#include <QStringList>

#include <vector>

namespace tavrin {

// The focused item: a header (entry -1) or an entry of a header; header -1
// is nothing.
struct BarFocus {
    int header = -1;
    int entry = -1;

    bool IsNothing() const { return header < 0; }
    bool IsHeader() const { return header >= 0 && entry < 0; }
    bool operator==(const BarFocus &) const = default;
};

// What the moves need to know of the bar.
struct BarOutline {
    std::vector<int> entryCounts; // per header
    int openHeader = -1;          // -1: none
    int pageEntries = 1;          // entries a page holds (at least 1)
};

enum class BarKey { Up, Down, Home, End, PageUp, PageDown, PreviousCategory, NextCategory };

struct BarMove {
    BarFocus focus;
    int openHeader = -1; // the header open after the move
    bool operator==(const BarMove &) const = default;
};

// Where the focus goes first: the open header's first entry, else the open
// header, else the first header; nothing in an empty bar.
BarFocus FirstFocus(const BarOutline &bar);

// `from` is made valid first (a focus that no longer exists counts as
// FirstFocus).
BarMove MoveFocus(const BarOutline &bar, BarFocus from, BarKey key);

} // namespace tavrin
