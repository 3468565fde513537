#pragma once

// The 5,000 entries of the find benchmarks, made here: Chinese captions of
// two to five characters drawn from the readings table, Latin ones of
// made-up words, and mixes ("Kavo音乐"), each with a file name and some
// with desktop names; a few known ones among them ("网易云音乐", "Visual
// Studio Code") give the queries something to find. The same entries in
// every run (a fixed seed).

#include "find/FindIndex.h"
#include "find/HanReadings.h"

#include <QString>

#include <random>
#include <vector>

namespace tavrin::bench {

constexpr int ItemCount = 5000;

// The common ideographs that have a reading.
inline std::vector<char32_t> ReadableCharacters()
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

inline std::vector<FindItem> MakeItems()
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

} // namespace tavrin::bench
