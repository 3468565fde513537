#include "bar/BarNavigation.h"

#include <algorithm>

namespace tavrin {

namespace {

int HeaderCount(const BarOutline &bar)
{
    return static_cast<int>(bar.entryCounts.size());
}

int OpenHeader(const BarOutline &bar)
{
    return bar.openHeader >= 0 && bar.openHeader < HeaderCount(bar) ? bar.openHeader : -1;
}

int EntryCount(const BarOutline &bar, int header)
{
    return header >= 0 && header < HeaderCount(bar) ? bar.entryCounts[static_cast<std::size_t>(header)] : 0;
}

bool Exists(const BarOutline &bar, BarFocus focus)
{
    if (focus.header < 0 || focus.header >= HeaderCount(bar))
        return false;
    // Only the open header's entries can be seen, and so focused.
    return focus.entry < 0 || (focus.header == OpenHeader(bar) && focus.entry < EntryCount(bar, focus.header));
}

// The items in reading order.
std::vector<BarFocus> ReadingOrder(const BarOutline &bar)
{
    std::vector<BarFocus> items;
    const int open = OpenHeader(bar);
    for (int header = 0; header < HeaderCount(bar); ++header) {
        items.push_back(BarFocus{header, -1});
        if (header == open) {
            for (int entry = 0; entry < EntryCount(bar, header); ++entry)
                items.push_back(BarFocus{header, entry});
        }
    }
    return items;
}

BarFocus FirstOf(const BarOutline &bar, int header)
{
    return BarFocus{header, EntryCount(bar, header) > 0 ? 0 : -1};
}

} // namespace

BarFocus FirstFocus(const BarOutline &bar)
{
    if (HeaderCount(bar) == 0)
        return {};
    const int open = OpenHeader(bar);
    return open >= 0 ? FirstOf(bar, open) : BarFocus{0, -1};
}

BarMove MoveFocus(const BarOutline &bar, BarFocus from, BarKey key)
{
    const int open = OpenHeader(bar);
    if (HeaderCount(bar) == 0)
        return BarMove{{}, open};
    if (!Exists(bar, from))
        from = FirstFocus(bar);
    const int entries = EntryCount(bar, open);
    const int page = std::max(1, bar.pageEntries);
    const auto within = [&](int entry) { return BarMove{BarFocus{open, std::clamp(entry, 0, entries - 1)}, open}; };
    switch (key) {
    case BarKey::Up:
    case BarKey::Down: {
        const std::vector<BarFocus> items = ReadingOrder(bar);
        const auto at = std::find(items.begin(), items.end(), from);
        auto index = at - items.begin();
        index = key == BarKey::Up ? std::max<decltype(index)>(index - 1, 0)
                                  : std::min<decltype(index)>(index + 1, std::ssize(items) - 1);
        return BarMove{items[static_cast<std::size_t>(index)], open};
    }
    case BarKey::Home:
    case BarKey::End:
        if (entries == 0)
            return BarMove{open >= 0 ? BarFocus{open, -1} : from, open};
        return within(key == BarKey::Home ? 0 : entries - 1);
    case BarKey::PageUp:
    case BarKey::PageDown: {
        if (entries == 0)
            return BarMove{from, open};
        const bool down = key == BarKey::PageDown;
        if (from.header != open || from.entry < 0)
            return within(down ? entries - 1 : 0);
        return within(from.entry + (down ? page : -page));
    }
    case BarKey::PreviousCategory:
    case BarKey::NextCategory: {
        const int step = key == BarKey::NextCategory ? 1 : -1;
        const int header = open < 0 ? 0 : std::clamp(open + step, 0, HeaderCount(bar) - 1);
        if (header == open)
            return BarMove{from, open};
        return BarMove{FirstOf(bar, header), header};
    }
    }
    return BarMove{from, open};
}

} // namespace tavrin
