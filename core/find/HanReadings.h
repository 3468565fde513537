#pragma once

// The readings of Chinese characters in pinyin without tones, for finding
// an entry by how its name is read ("weixin" for 微信). The table is made
// at build time from Unicode's Unihan database (generate_han_readings.py):
// the customary reading (kMandarin) and every reading of the modern
// dictionary (kXHC1983), so a polyphone carries all its common readings
// (行: "hang" and "xing"; 重: "chong" and "zhong"). Letters are lowercase
// ASCII, ü written "v" ("lv" for 绿).
//
// It covers the ideographs of the Basic Multilingual Plane (U+3400–U+9FFF,
// the compatibility ideographs U+F900–U+FAFF) and of the supplementary
// planes up to U+3FFFF that have a reading.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrin {

// A toneless syllable's number in the table.
using HanSyllable = std::uint16_t;

// A set of readings' number: the same for code points read the same, 0 for
// none. Fits the find index's per-character store.
using HanReadingSet = std::uint16_t;

HanReadingSet HanReadingSetOf(char32_t codePoint);

// The syllables of a reading set, in the order of their letters; empty for
// set 0 and for a number out of range.
std::span<const HanSyllable> HanReadingSetSyllables(HanReadingSet set);

// The letters of a syllable ("zhong", "lv"); empty for a number out of range.
std::string_view HanSyllableLetters(HanSyllable syllable);

// The toneless readings of a code point; empty for one without readings
// (anything that is no Chinese character, lone surrogates included).
std::span<const HanSyllable> HanReadings(char32_t codePoint);

// How many distinct syllables the table knows, and its size in bytes.
int HanSyllableCount();
std::size_t HanReadingsTableBytes();

} // namespace tavrin
