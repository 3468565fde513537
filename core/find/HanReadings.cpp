#include "find/HanReadings.h"

#include <bit>
#include <iterator>

namespace tavrin {

namespace {

// TableBytes, PageShift, NoBlock, SyllableText, SyllableOffsets, SetOffsets,
// SetSyllables, PageBlocks, BlockMaps, BlockFirst, CodePointSets: see
// generate_han_readings.py.
#include "find/HanReadingsTables.inc"

constexpr std::size_t SyllableCount = std::size(SyllableOffsets) - 1;
constexpr std::size_t SetCount = std::size(SetOffsets) - 1;
constexpr unsigned PageMask = (1u << PageShift) - 1;

static_assert(PageShift == 8, "a block's map is four 64-bit words");
static_assert(std::size(BlockMaps) == 4 * std::size(BlockFirst));

} // namespace

HanReadingSet HanReadingSetOf(char32_t codePoint)
{
    const std::size_t page = codePoint >> PageShift;
    if (page >= std::size(PageBlocks) || PageBlocks[page] == NoBlock)
        return 0;
    const std::size_t block = PageBlocks[page];
    const std::uint64_t *map = &BlockMaps[block * 4];
    const unsigned offset = codePoint & PageMask;
    const unsigned word = offset >> 6;
    const unsigned bit = offset & 63;
    if ((map[word] >> bit & 1) == 0)
        return 0;
    // The code point's place among the block's code points with readings.
    std::size_t position = BlockFirst[block] + unsigned(std::popcount(map[word] & ((std::uint64_t(1) << bit) - 1)));
    for (unsigned before = 0; before < word; ++before)
        position += unsigned(std::popcount(map[before]));
    return CodePointSets[position];
}

std::span<const HanSyllable> HanReadingSetSyllables(HanReadingSet set)
{
    if (set >= SetCount)
        return {};
    return std::span<const HanSyllable>(SetSyllables + SetOffsets[set], SetSyllables + SetOffsets[set + 1]);
}

std::string_view HanSyllableLetters(HanSyllable syllable)
{
    if (syllable >= SyllableCount)
        return {};
    return std::string_view(SyllableText + SyllableOffsets[syllable],
                            std::size_t(SyllableOffsets[syllable + 1] - SyllableOffsets[syllable]));
}

std::span<const HanSyllable> HanReadings(char32_t codePoint)
{
    return HanReadingSetSyllables(HanReadingSetOf(codePoint));
}

int HanSyllableCount()
{
    return int(SyllableCount);
}

std::size_t HanReadingsTableBytes()
{
    return TableBytes;
}

} // namespace tavrin
