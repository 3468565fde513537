#include "find/FindIndex.h"

#include "find/FoldForFind.h"
#include "find/HanReadings.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <string>

namespace tavrin {

namespace {

// What a code point is for telling where words begin and what a query in
// pinyin passes over.
enum class CharKind : std::uint8_t {
    Separator, // blanks, punctuation, symbols, controls, lone surrogates
    Han,       // a Chinese character
    Upper,     // an upper- or titlecase letter
    Lower,     // a lowercase letter
    Other,     // digits, letters without case
    Mark,      // combining marks and format characters: part of what they follow
};

CharKind KindOf(char32_t codePoint)
{
    if (codePoint < 0x80) {
        if (codePoint >= u'a' && codePoint <= u'z')
            return CharKind::Lower;
        if (codePoint >= u'A' && codePoint <= u'Z')
            return CharKind::Upper;
        if (codePoint >= u'0' && codePoint <= u'9')
            return CharKind::Other;
        return CharKind::Separator;
    }
    if (QChar::isSurrogate(codePoint))
        return CharKind::Separator;
    if (IsHanIdeograph(codePoint) || HanReadingSetOf(codePoint) != 0)
        return CharKind::Han;
    switch (QChar::category(codePoint)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Titlecase: return CharKind::Upper;
    case QChar::Letter_Lowercase: return CharKind::Lower;
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse: return CharKind::Other;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: return CharKind::Mark;
    default: return CharKind::Separator;
    }
}

// The code point at `i` of a UTF-16 text and how many units it takes; a
// lone surrogate is a code point of its own.
char32_t CodePointAt(const char16_t *text, std::size_t size, std::size_t i, std::size_t &units)
{
    const char16_t unit = text[i];
    if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1])) {
        units = 2;
        return QChar::surrogateToUcs4(unit, text[i + 1]);
    }
    units = 1;
    return unit;
}

// The longest query in pinyin: its positions are the bits of a 64-bit word,
// 0 to the length. A longer query matches as written only.
constexpr int MaxPinyinQuery = 63;

std::uint64_t Bit(int position)
{
    return std::uint64_t(1) << position;
}

// Positions from..to, both included (from >= 1, to <= 63).
std::uint64_t Bits(int from, int to)
{
    return (Bit(to) | (Bit(to) - 1)) & ~(Bit(from) - 1);
}

// How a text of an item is kept: its folded units in the shared store and,
// for a text holding a Chinese character with a reading, its code points
// for matching in pinyin.
struct FindText {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::uint32_t firstUnit = 0;
    std::uint32_t unitCount = 0;
};

struct PinyinUnit {
    enum Kind : std::uint8_t { Separator, Literal, Han };
    char32_t codePoint = 0;
    HanReadingSet readings = 0;
    Kind kind = Literal;
    bool wordStart = false;
};

struct PreparedTexts {
    // Item i's texts are texts[firstText[i]] up to texts[firstText[i + 1]],
    // its caption first.
    std::vector<std::uint32_t> firstText;
    std::vector<FindText> texts;
    std::u16string folded;                // every text folded, one after another
    std::vector<std::uint8_t> wordStarts; // per unit of `folded`: 1 where a word begins
    std::vector<PinyinUnit> units;

    void Add(const QString &text);

private:
    // Buffers kept between texts.
    std::vector<qsizetype> origins_;
    std::vector<CharKind> kinds_;
    std::vector<std::uint8_t> startsAt_;
};

bool IsWordStart(CharKind previous, CharKind kind, CharKind next)
{
    if (kind == CharKind::Separator || kind == CharKind::Mark)
        return false;
    if (previous == CharKind::Separator || previous == CharKind::Han || kind == CharKind::Han)
        return true;
    // camelCase, and the last capital of a run before lowercase (XMLParser).
    return kind == CharKind::Upper
           && (previous == CharKind::Lower || (previous == CharKind::Upper && next == CharKind::Lower));
}

void PreparedTexts::Add(const QString &text)
{
    const QString foldedText = FoldForFind(text, origins_);
    if (foldedText.isEmpty())
        return;

    // Where words begin, told from the text as written (its capitals), by
    // the position of each code point in it.
    const auto *original = reinterpret_cast<const char16_t *>(text.utf16());
    const std::size_t originalSize = std::size_t(text.size());
    kinds_.assign(originalSize, CharKind::Mark);
    for (std::size_t i = 0, step = 1; i < originalSize; i += step)
        kinds_[i] = KindOf(CodePointAt(original, originalSize, i, step));
    startsAt_.assign(originalSize, 0);
    CharKind previous = CharKind::Separator;
    for (std::size_t i = 0; i < originalSize; ++i) {
        const CharKind kind = kinds_[i];
        if (kind == CharKind::Mark)
            continue; // the second half of a pair too
        std::size_t after = i + 1;
        while (after < originalSize && kinds_[after] == CharKind::Mark)
            ++after;
        const CharKind next = after < originalSize ? kinds_[after] : CharKind::Separator;
        startsAt_[i] = IsWordStart(previous, kind, next) ? 1 : 0;
        previous = kind;
    }

    FindText entry;
    entry.start = std::uint32_t(folded.size());
    entry.length = std::uint32_t(foldedText.size());
    folded.append(reinterpret_cast<const char16_t *>(foldedText.utf16()), std::size_t(foldedText.size()));
    for (std::size_t i = 0; i < origins_.size(); ++i) {
        const bool first = i == 0 || origins_[i - 1] != origins_[i];
        wordStarts.push_back(first && startsAt_[std::size_t(origins_[i])] ? 1 : 0);
    }

    // The code points for pinyin, kept only where there is something to
    // read.
    const auto *foldedUnits = reinterpret_cast<const char16_t *>(foldedText.utf16());
    const std::size_t foldedSize = std::size_t(foldedText.size());
    const std::size_t firstUnit = units.size();
    bool readable = false;
    for (std::size_t i = 0, size = 1; i < foldedSize; i += size) {
        PinyinUnit unit;
        unit.codePoint = CodePointAt(foldedUnits, foldedSize, i, size);
        unit.wordStart = wordStarts[entry.start + i] != 0;
        const CharKind kind = KindOf(unit.codePoint);
        if (kind == CharKind::Separator || kind == CharKind::Mark) {
            unit.kind = PinyinUnit::Separator;
        } else if (kind == CharKind::Han) {
            unit.kind = PinyinUnit::Han;
            unit.readings = HanReadingSetOf(unit.codePoint);
            unit.wordStart = true;
            readable = readable || unit.readings != 0;
        }
        units.push_back(unit);
    }
    if (readable) {
        entry.firstUnit = std::uint32_t(firstUnit);
        entry.unitCount = std::uint32_t(units.size() - firstUnit);
    } else {
        units.resize(firstUnit);
    }
    texts.push_back(entry);
}

// A query as the matching loop wants it, made once per look-up.
struct Query {
    std::u16string folded;

    // The query for pinyin: its letters, digits and characters, without
    // blanks and punctuation; length 0 when there is none or it is longer
    // than MaxPinyinQuery.
    int length = 0;
    std::array<char32_t, MaxPinyinQuery> units{};
    bool allAscii = true;
    std::array<std::uint64_t, 128> asciiPositions{}; // per ASCII code: where it stands
    // Where syllable s takes the query from position p: onward[s * length +
    // p] the positions after each beginning of it that the query gives from
    // p on, whole[s * length + p] the position after all of it, if given.
    std::vector<std::uint64_t> onward;
    std::vector<std::uint64_t> whole;

    // Where the code point stands in the query, as bits.
    std::uint64_t PositionsOf(char32_t codePoint) const
    {
        if (codePoint < 128)
            return asciiPositions[codePoint];
        if (allAscii)
            return 0;
        std::uint64_t positions = 0;
        for (int p = 0; p < length; ++p) {
            if (units[std::size_t(p)] == codePoint)
                positions |= Bit(p);
        }
        return positions;
    }
};

// The letter of a syllable and one typed: "u" stands for "ü" (written "v").
bool LetterMatches(char syllableLetter, char32_t typed)
{
    return char32_t(syllableLetter) == typed || (syllableLetter == 'v' && typed == u'u');
}

Query MakeQuery(const QString &text)
{
    Query query;
    const QString folded = FoldForFind(text);
    query.folded.assign(reinterpret_cast<const char16_t *>(folded.utf16()), std::size_t(folded.size()));

    const char16_t *units = query.folded.data();
    const std::size_t size = query.folded.size();
    int length = 0;
    for (std::size_t i = 0, step = 1; i < size; i += step) {
        const char32_t codePoint = CodePointAt(units, size, i, step);
        const CharKind kind = KindOf(codePoint);
        if (kind == CharKind::Separator || kind == CharKind::Mark)
            continue;
        if (length == MaxPinyinQuery)
            return query; // too long: no pinyin
        query.units[std::size_t(length++)] = codePoint;
    }
    query.length = length;
    for (int p = 0; p < length; ++p) {
        const char32_t unit = query.units[std::size_t(p)];
        if (unit < 128)
            query.asciiPositions[unit] |= Bit(p);
        else
            query.allAscii = false;
    }
    const int syllables = HanSyllableCount();
    query.onward.assign(std::size_t(syllables) * std::size_t(length), 0);
    query.whole.assign(std::size_t(syllables) * std::size_t(length), 0);
    for (int s = 0; s < syllables; ++s) {
        const std::string_view letters = HanSyllableLetters(HanSyllable(s));
        for (int p = 0; p < length; ++p) {
            int n = 0;
            while (std::size_t(n) < letters.size() && p + n < length
                   && LetterMatches(letters[std::size_t(n)], query.units[std::size_t(p + n)]))
                ++n;
            if (n == 0)
                continue;
            const std::size_t at = std::size_t(s) * std::size_t(length) + std::size_t(p);
            query.onward[at] = Bits(p + 1, p + n);
            if (std::size_t(n) == letters.size())
                query.whole[at] = Bit(p + n);
        }
    }
    return query;
}

// A rank in the matching loop: a FindRank's value, or NoMatch, so that the
// better of two is the smaller.
using Rank = int;
constexpr Rank NoMatch = 4;
constexpr Rank Exact = Rank(FindRank::Exact);
constexpr Rank Prefix = Rank(FindRank::Prefix);
constexpr Rank WordStart = Rank(FindRank::WordStart);
constexpr Rank Substring = Rank(FindRank::Substring);

// The query as written: the whole text, its beginning, a word's beginning
// or anywhere.
Rank MatchWritten(const char16_t *text, std::size_t length, const std::uint8_t *wordStarts, const std::u16string &query)
{
    const std::size_t size = query.size();
    if (size > length)
        return NoMatch;
    const char16_t *needle = query.data();
    if (std::equal(needle, needle + size, text))
        return size == length ? Exact : Prefix;
    Rank found = NoMatch;
    if (size > 32) {
        // A long query: Qt's search does not compare it at every place.
        const QStringView haystack(text, qsizetype(length));
        const QStringView wanted(needle, qsizetype(size));
        for (qsizetype at = haystack.indexOf(wanted, 1); at >= 0; at = haystack.indexOf(wanted, at + 1)) {
            if (wordStarts[at])
                return WordStart;
            found = Substring;
        }
        return found;
    }
    const char16_t first = needle[0];
    for (std::size_t at = 1; at + size <= length; ++at) {
        if (text[at] != first || !std::equal(needle + 1, needle + size, text + at + 1))
            continue;
        if (wordStarts[at])
            return WordStart;
        found = Substring;
    }
    return found;
}

// The query in pinyin over a text's code points. The bits of each state are
// the query positions reached by the ways of matching it stands for; each
// Chinese character takes a non-empty beginning of one of its readings (or
// itself, typed), any other code point itself, and blanks and punctuation
// nothing. Ways that began at the text's first code point are told apart by
// how they read the characters:
//   readingFull  every character read in full or typed (Exact);
//   noCharacter  no character reached yet;
//   oneInitial   one character, by its first letter;
//   initials     two or more characters, each by its first letter only
//                (WordStart: "wx" for 微信);
//   richer       any other way that has read a character (Prefix).
// Ways that began later count once they have read a character: at a word's
// beginning (WordStart) or elsewhere (Substring). Matches made of no
// character at all are the written match's business.
Rank MatchPinyin(const PinyinUnit *units, std::size_t count, const Query &query, Rank best)
{
    const int length = query.length;
    const std::uint64_t done = Bit(length);
    std::uint64_t readingFull = 0, noCharacter = 0, oneInitial = 0, initials = 0, richer = 0;
    std::uint64_t wordBefore = 0, wordRead = 0, innerBefore = 0, innerRead = 0;
    bool endsOnSeparator = false;
    // Per query position reached: the positions one character takes it to,
    // and those it takes it to read in full. Filled for the positions
    // reached before they are read.
    std::array<std::uint64_t, MaxPinyinQuery + 1> onward;
    std::array<std::uint64_t, MaxPinyinQuery + 1> inFull;

    for (std::size_t k = 0; k < count; ++k) {
        const PinyinUnit &unit = units[k];
        endsOnSeparator = unit.kind == PinyinUnit::Separator;
        if (endsOnSeparator) {
            // Passed over by a way under way; no way begins here.
            const std::uint64_t begun = ~std::uint64_t(1);
            readingFull &= begun;
            noCharacter &= begun;
            oneInitial &= begun;
            initials &= begun;
            richer &= begun;
            wordBefore &= begun;
            wordRead &= begun;
            innerBefore &= begun;
            innerRead &= begun;
            continue;
        }
        if (k == 0) {
            readingFull |= 1;
            noCharacter |= 1;
        } else if (unit.wordStart) {
            wordBefore |= 1;
        } else {
            innerBefore |= 1;
        }

        const std::uint64_t typed = query.PositionsOf(unit.codePoint);
        const auto asTyped = [typed](std::uint64_t state) { return (state & typed) << 1; };
        if (unit.kind != PinyinUnit::Han || unit.readings == 0) {
            readingFull = asTyped(readingFull);
            noCharacter = asTyped(noCharacter);
            oneInitial = asTyped(oneInitial);
            initials = asTyped(initials);
            richer = asTyped(richer);
            wordBefore = asTyped(wordBefore);
            wordRead = asTyped(wordRead);
            innerBefore = asTyped(innerBefore);
            innerRead = asTyped(innerRead);
        } else {
            const std::uint64_t reached = readingFull | noCharacter | oneInitial | initials | richer | wordBefore
                                          | wordRead | innerBefore | innerRead;
            const std::span<const HanSyllable> readings = HanReadingSetSyllables(unit.readings);
            for (std::uint64_t left = reached; left != 0; left &= left - 1) {
                const std::size_t p = std::size_t(std::countr_zero(left));
                std::uint64_t next = 0;
                std::uint64_t full = 0;
                if (p < std::size_t(length)) {
                    for (const HanSyllable syllable : readings) {
                        const std::size_t at = std::size_t(syllable) * std::size_t(length) + p;
                        next |= query.onward[at];
                        full |= query.whole[at];
                    }
                }
                onward[p] = next;
                inFull[p] = full;
            }
            const auto read = [&onward](std::uint64_t state) {
                std::uint64_t next = 0;
                for (; state != 0; state &= state - 1)
                    next |= onward[std::size_t(std::countr_zero(state))];
                return next;
            };
            const auto readInitial = [&onward](std::uint64_t state) {
                std::uint64_t next = 0;
                for (; state != 0; state &= state - 1) {
                    const int p = std::countr_zero(state);
                    next |= onward[std::size_t(p)] & Bit(p + 1);
                }
                return next;
            };
            const auto readInFull = [&inFull](std::uint64_t state) {
                std::uint64_t next = 0;
                for (; state != 0; state &= state - 1)
                    next |= inFull[std::size_t(std::countr_zero(state))];
                return next;
            };
            const auto readLonger = [&onward](std::uint64_t state) {
                std::uint64_t next = 0;
                for (; state != 0; state &= state - 1) {
                    const int p = std::countr_zero(state);
                    next |= onward[std::size_t(p)] & ~Bit(p + 1);
                }
                return next;
            };
            const std::uint64_t byInitials = noCharacter | oneInitial | initials;
            const std::uint64_t longer = readLonger(byInitials);
            readingFull = readInFull(readingFull) | asTyped(readingFull);
            richer = read(richer) | longer | asTyped(richer | byInitials);
            initials = readInitial(oneInitial | initials);
            oneInitial = readInitial(noCharacter);
            noCharacter = 0;
            wordRead = read(wordBefore | wordRead) | asTyped(wordBefore | wordRead);
            wordBefore = 0;
            innerRead = read(innerBefore | innerRead) | asTyped(innerBefore | innerRead);
            innerBefore = 0;
        }

        if ((richer | oneInitial) & done)
            best = std::min(best, Prefix);
        if ((initials | wordRead) & done)
            best = std::min(best, WordStart);
        if (innerRead & done)
            best = std::min(best, Substring);
        // Nothing better to come: the ways from the first code point are
        // over (or only the whole text could do better, and cannot).
        const bool fromFirst = (readingFull | noCharacter | oneInitial | initials | richer) != 0;
        if (best <= WordStart && !fromFirst)
            return best;
        if (best == Prefix && readingFull == 0)
            return best;
    }
    if (!endsOnSeparator && (readingFull & done))
        return Exact;
    return best;
}

Rank MatchText(const PreparedTexts &store, const FindText &text, const Query &query)
{
    const Rank rank =
        MatchWritten(store.folded.data() + text.start, text.length, store.wordStarts.data() + text.start, query.folded);
    if (text.unitCount == 0 || query.length == 0 || rank == Exact)
        return rank;
    return MatchPinyin(store.units.data() + text.firstUnit, text.unitCount, query, rank);
}

} // namespace

struct FindIndex::Store : PreparedTexts {};

FindIndex::FindIndex(std::vector<FindItem> items) : items_(std::move(items))
{
    auto store = std::make_shared<Store>();
    store->firstText.reserve(items_.size() + 1);
    for (const FindItem &item : items_) {
        store->firstText.push_back(std::uint32_t(store->texts.size()));
        store->Add(item.caption);
        for (const QString &name : item.desktopNames)
            store->Add(name);
        store->Add(item.fileName);
        const qsizetype dot = item.fileName.lastIndexOf(u'.');
        if (dot > 0)
            store->Add(item.fileName.left(dot));
    }
    store->firstText.push_back(std::uint32_t(store->texts.size()));
    store_ = std::move(store);
}

int FindIndex::Size() const
{
    return int(items_.size());
}

const FindItem &FindIndex::Item(int index) const
{
    return items_.at(std::size_t(index));
}

void FindIndex::SetWeights(std::vector<double> weights)
{
    // A weight that is no number would leave the order undefined.
    for (double &weight : weights) {
        if (std::isnan(weight))
            weight = 0;
    }
    weights_ = std::move(weights);
}

std::vector<FindMatch> FindIndex::Find(const QString &query) const
{
    std::vector<FindMatch> matches;
    if (!store_)
        return matches;
    const Query prepared = MakeQuery(query);
    if (prepared.folded.empty())
        return matches;
    const Store &store = *store_;
    for (std::size_t item = 0; item < items_.size(); ++item) {
        Rank best = NoMatch;
        for (std::uint32_t t = store.firstText[item]; t < store.firstText[item + 1] && best != Exact; ++t)
            best = std::min(best, MatchText(store, store.texts[t], prepared));
        if (best != NoMatch)
            matches.push_back(FindMatch{int(item), FindRank(best)});
    }
    const auto weight = [this](int item) {
        return std::size_t(item) < weights_.size() ? weights_[std::size_t(item)] : 0.0;
    };
    std::sort(matches.begin(), matches.end(), [&weight](const FindMatch &a, const FindMatch &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        const double weightA = weight(a.item);
        const double weightB = weight(b.item);
        if (weightA != weightB)
            return weightA > weightB;
        return a.item < b.item;
    });
    return matches;
}

} // namespace tavrin
