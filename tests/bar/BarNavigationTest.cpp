// Moving the keyboard focus through the bar: the reading order of headers
// and the open header's entries, the page and category keys.

#include "bar/BarNavigation.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavrin {

void PrintTo(const BarFocus &focus, std::ostream *out)
{
    *out << "{header " << focus.header << ", entry " << focus.entry << "}";
}

void PrintTo(const BarMove &move, std::ostream *out)
{
    PrintTo(move.focus, out);
    *out << " open " << move.openHeader;
}

namespace {

// Three headers; the middle one is open with four entries, a page holds two.
const BarOutline Bar{{2, 4, 3}, 1, 2};

TEST(BarNavigation, KeysMoveThroughTheHeadersAndTheOpenHeadersEntries)
{
    struct Case {
        BarFocus from;
        BarKey key;
        BarMove expected;
    };
    const Case cases[] = {
        // Reading order: header 0, header 1, its entries 0..3, header 2.
        {{0, -1}, BarKey::Down, {{1, -1}, 1}},
        {{1, -1}, BarKey::Down, {{1, 0}, 1}},
        {{1, 3}, BarKey::Down, {{2, -1}, 1}},
        {{2, -1}, BarKey::Down, {{2, -1}, 1}}, // the last stays
        {{2, -1}, BarKey::Up, {{1, 3}, 1}},
        {{1, 0}, BarKey::Up, {{1, -1}, 1}},
        {{0, -1}, BarKey::Up, {{0, -1}, 1}}, // the first stays
        {{0, -1}, BarKey::Home, {{1, 0}, 1}},
        {{1, 1}, BarKey::End, {{1, 3}, 1}},
        {{1, 0}, BarKey::PageDown, {{1, 2}, 1}},
        {{1, 2}, BarKey::PageDown, {{1, 3}, 1}}, // clamped to the last entry
        {{1, 3}, BarKey::PageUp, {{1, 1}, 1}},
        {{2, -1}, BarKey::PageUp, {{1, 0}, 1}}, // from a header: the first entry
        {{1, 2}, BarKey::NextCategory, {{2, 0}, 2}},
        {{1, 2}, BarKey::PreviousCategory, {{0, 0}, 0}},
        // A focus that is gone (an entry of a closed header, or past the
        // end) starts from the first focus.
        {{0, 1}, BarKey::Down, {{1, 1}, 1}},
        {{7, -1}, BarKey::Up, {{1, -1}, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " key " + std::to_string(static_cast<int>(c.key)));
        EXPECT_EQ(MoveFocus(Bar, c.from, c.key), c.expected);
    }
}

TEST(BarNavigation, TheEndsOfTheBarAndHeadersWithoutEntries)
{
    // The last header opens; without entries the focus stays on it.
    const BarOutline emptyLast{{2, 0}, 0, 5};
    EXPECT_EQ(MoveFocus(emptyLast, {0, 1}, BarKey::NextCategory), (BarMove{{1, -1}, 1}));
    EXPECT_EQ(MoveFocus(BarOutline{{2, 0}, 1, 5}, {1, -1}, BarKey::NextCategory), (BarMove{{1, -1}, 1}));
    EXPECT_EQ(MoveFocus(BarOutline{{2, 0}, 1, 5}, {1, -1}, BarKey::End), (BarMove{{1, -1}, 1}));
    EXPECT_EQ(MoveFocus(BarOutline{{2, 0}, 1, 5}, {1, -1}, BarKey::PageDown), (BarMove{{1, -1}, 1}));
    // No header open: the category keys open the first.
    EXPECT_EQ(MoveFocus(BarOutline{{2, 3}, -1, 5}, {}, BarKey::NextCategory), (BarMove{{0, 0}, 0}));
    // An empty bar has nothing to focus.
    EXPECT_EQ(MoveFocus(BarOutline{}, {}, BarKey::Down), (BarMove{{}, -1}));

    EXPECT_EQ(FirstFocus(Bar), (BarFocus{1, 0}));
    EXPECT_EQ(FirstFocus(BarOutline{{2, 0}, 1, 5}), (BarFocus{1, -1}));
    EXPECT_EQ(FirstFocus(BarOutline{{2, 0}, -1, 5}), (BarFocus{0, -1}));
    EXPECT_TRUE(FirstFocus(BarOutline{}).IsNothing());
}

} // namespace
} // namespace tavrin
