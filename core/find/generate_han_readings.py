#!/usr/bin/env python3
"""Writes the table of Chinese readings (toneless pinyin) that HanReadings.cpp
includes, from Unicode's Unihan database.

    generate_han_readings.py Unihan_Readings.txt[.bz2] HanReadingsTables.inc

Each ideograph gets the readings of its kMandarin field (the customary
reading) and of its kXHC1983 field (the readings of Xiandai Hanyu Cidian,
the modern dictionary, which lists every common reading of a polyphone:
行 hang and xing). Tones are dropped, letters lowercased and ü written "v"
("lv", "nve").

The table has four parts:
  syllables  every distinct reading once, sorted, as one string of letters
             and the offset of each;
  sets       every distinct set of readings once (set 0 is the empty one),
             as the offset of each into a list of syllable numbers;
  blocks     per block of 256 code points that holds any ideograph with
             readings: a 256-bit map of those code points and the position
             of its first one in the list of set numbers;
  pages      per block of code points up to U+3FFFF, its block's number or
             none.
A look-up is a page, a bit and a population count: O(1) and no search.
Standard library only; the output is the same for the same input.
"""

import bz2
import os
import sys
import unicodedata

FIELDS = ("kMandarin", "kXHC1983")
LAST_CODE_POINT = 0x3FFFF
BLOCK_BITS = 8
NO_BLOCK = 0xFFFF


def toneless(reading):
    """'lǜ' -> 'lv', 'zhòng' -> 'zhong', 'ê̄' -> 'e', 'ḿ' -> 'm'."""
    letters = []
    for char in unicodedata.normalize("NFD", reading):
        if char == "\u0308" and letters and letters[-1] == "u":
            letters[-1] = "v"
        elif unicodedata.category(char) == "Mn":
            continue
        else:
            letters.append(char)
    text = "".join(letters).lower()
    if not text.isascii() or not text.isalpha():
        raise ValueError(f"reading {reading!r} is not pinyin")
    return text


def readings_of(field_value):
    """The readings of a field value: kMandarin holds readings separated by
    blanks, kXHC1983 'page.position[,page.position]:reading' entries."""
    for token in field_value.split():
        yield token.rsplit(":", 1)[-1]


def read_unihan(path):
    opener = bz2.open if path.endswith(".bz2") else open
    readings = {}
    with opener(path, "rt", encoding="utf-8") as source:
        for line in source:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[1] not in FIELDS:
                continue
            code_point = int(parts[0][2:], 16)
            if code_point > LAST_CODE_POINT:
                continue
            for reading in readings_of(parts[2]):
                readings.setdefault(code_point, set()).add(toneless(reading))
    return readings


def c_array(kind, name, values, per_line=16):
    lines = []
    for start in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[start:start + per_line]) + ",")
    body = "\n".join(lines)
    return f"constexpr {kind} {name}[{len(values)}] = {{\n{body}\n}};\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: generate_han_readings.py Unihan_Readings.txt[.bz2] output.inc")
    source_path, output_path = sys.argv[1], sys.argv[2]
    readings = read_unihan(source_path)
    if len(readings) < 20000:
        sys.exit(f"{source_path}: only {len(readings)} ideographs with readings; is it Unihan_Readings.txt?")

    syllables = sorted(set().union(*readings.values()))
    syllable_number = {text: number for number, text in enumerate(syllables)}
    syllable_letters = "".join(syllables)
    syllable_offsets = [0]
    for text in syllables:
        syllable_offsets.append(syllable_offsets[-1] + len(text))

    # Set 0 is the empty set of the code points without readings.
    set_offsets = [0, 0]
    set_syllables = []
    set_number = {(): 0}
    for code_point in sorted(readings):
        key = tuple(sorted(syllable_number[text] for text in readings[code_point]))
        if key not in set_number:
            set_number[key] = len(set_number)
            set_syllables.extend(key)
            set_offsets.append(len(set_syllables))

    page_count = (LAST_CODE_POINT >> BLOCK_BITS) + 1
    pages = [NO_BLOCK] * page_count
    block_bits = []
    block_first = []
    code_point_sets = []
    for page in range(page_count):
        base = page << BLOCK_BITS
        members = [cp for cp in range(base, base + (1 << BLOCK_BITS)) if cp in readings]
        if not members:
            continue
        pages[page] = len(block_first)
        block_first.append(len(code_point_sets))
        words = [0, 0, 0, 0]
        for code_point in members:
            offset = code_point - base
            words[offset >> 6] |= 1 << (offset & 63)
            key = tuple(sorted(syllable_number[text] for text in readings[code_point]))
            code_point_sets.append(set_number[key])
        block_bits.extend(f"0x{word:016x}u" for word in words)

    # Trim the page table after the last block.
    while pages and pages[-1] == NO_BLOCK:
        pages.pop()

    if len(set_number) > 0xFFFF or len(syllables) > 0xFFFF or len(block_first) >= NO_BLOCK:
        sys.exit("the table outgrows its 16-bit numbers")

    size = (len(syllable_letters) + 2 * len(syllable_offsets) + 2 * len(set_offsets) + 2 * len(set_syllables)
            + 2 * len(pages) + 8 * len(block_bits) + 4 * len(block_first) + 2 * len(code_point_sets))
    escaped = syllable_letters  # lowercase ASCII letters only
    # Written beside the output and renamed: a failed run leaves no half table.
    partial_path = output_path + ".partial"
    with open(partial_path, "w", encoding="ascii", newline="\n") as out:
        out.write(f"// Generated by core/find/generate_han_readings.py from {source_path.rsplit('/', 1)[-1]}\n")
        out.write("// (Unicode's Unihan database, fields " + " and ".join(FIELDS) + ", tones removed); do not edit.\n")
        out.write(f"// {len(readings)} ideographs, {len(syllables)} syllables, {len(set_number)} reading sets,\n")
        out.write(f"// {len(block_first)} blocks; {size} bytes in all.\n\n")
        out.write(f"constexpr std::size_t TableBytes = {size};\n")
        out.write(f"constexpr int PageShift = {BLOCK_BITS};\n")
        out.write(f"constexpr std::uint16_t NoBlock = {NO_BLOCK};\n")
        out.write(f"constexpr char SyllableText[] = \"{escaped}\";\n")
        out.write(c_array("std::uint16_t", "SyllableOffsets", syllable_offsets))
        out.write(c_array("std::uint16_t", "SetOffsets", set_offsets))
        out.write(c_array("std::uint16_t", "SetSyllables", set_syllables))
        out.write(c_array("std::uint16_t", "PageBlocks", pages))
        out.write(c_array("std::uint64_t", "BlockMaps", block_bits, per_line=4))
        out.write(c_array("std::uint32_t", "BlockFirst", block_first))
        out.write(c_array("std::uint16_t", "CodePointSets", code_point_sets))
    os.replace(partial_path, output_path)
    print(f"han readings: {len(readings)} ideographs, {len(syllables)} syllables, "
          f"{len(set_number)} reading sets, {size} bytes")


if __name__ == "__main__":
    main()
