#include "find/HanReadings.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace tavrin {
namespace {

QStringList Readings(char32_t codePoint)
{
    QStringList readings;
    for (const HanSyllable syllable : HanReadings(codePoint)) {
        const std::string_view letters = HanSyllableLetters(syllable);
        readings << QString::fromLatin1(letters.data(), qsizetype(letters.size()));
    }
    return readings;
}

struct ReadingsCase {
    char32_t codePoint;
    QStringList readings;
};

void PrintTo(const ReadingsCase &c, std::ostream *out)
{
    *out << "U+" << std::hex << std::uppercase << std::uint32_t(c.codePoint);
}

class HanReadingsCases : public ::testing::TestWithParam<ReadingsCase> {};

// Each reading named is among the character's readings: later Unihan
// releases add readings (Debian 13's gives 行 also "heng"), so the list is
// not compared whole.
TEST_P(HanReadingsCases, AreTheTonelessReadingsOfUnihan)
{
    const ReadingsCase &c = GetParam();
    const QStringList readings = Readings(c.codePoint);
    if (c.readings.isEmpty()) {
        EXPECT_TRUE(readings.isEmpty()) << readings.join(u' ').toStdString();
    }
    for (const QString &reading : c.readings)
        EXPECT_TRUE(readings.contains(reading))
            << reading.toStdString() << " not in " << readings.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Characters, HanReadingsCases,
                         ::testing::Values(
                             // polyphones with every common reading
                             ReadingsCase{U'行', {"hang", "xing"}}, ReadingsCase{U'乐', {"le", "yue"}},
                             ReadingsCase{U'重', {"chong", "zhong"}}, ReadingsCase{U'长', {"chang", "zhang"}},
                             ReadingsCase{U'还', {"hai", "huan"}},
                             // ü written v
                             ReadingsCase{U'女', {"nv"}}, ReadingsCase{U'绿', {"lu", "lv"}},
                             // the first and last code points of a block and of its 64-bit words
                             ReadingsCase{U'\u3400', {"qiu"}}, ReadingsCase{U'\u4E00', {"yi"}},
                             ReadingsCase{U'\u4E3F', {"pie"}}, ReadingsCase{U'\u4E40', {"fu"}},
                             ReadingsCase{U'\u4EFF', {"fang"}}, ReadingsCase{U'\u4F00', {"zhong"}},
                             ReadingsCase{U'\u9FA5', {"yu"}},
                             // the supplementary planes
                             ReadingsCase{U'\U00020000', {"he"}}, ReadingsCase{U'\U00030EDE', {"biang"}},
                             // none: a character Unihan gives no Mandarin reading, Latin, a lone
                             // surrogate, code points past the table and past Unicode
                             ReadingsCase{U'\u3402', {}}, ReadingsCase{U'a', {}}, ReadingsCase{char32_t(0xD800), {}},
                             ReadingsCase{U'\U00040000', {}}, ReadingsCase{char32_t(0xFFFFFFFF), {}}));

TEST(HanReadingsTest, EverySyllableIsLowercaseLettersAndOutOfRangeNumbersAreEmpty)
{
    ASSERT_GT(HanSyllableCount(), 400);
    for (int s = 0; s < HanSyllableCount(); ++s) {
        const std::string_view letters = HanSyllableLetters(HanSyllable(s));
        ASSERT_FALSE(letters.empty());
        for (const char letter : letters)
            ASSERT_TRUE(letter >= 'a' && letter <= 'z') << letters;
    }
    EXPECT_TRUE(HanSyllableLetters(HanSyllable(HanSyllableCount())).empty());
    EXPECT_TRUE(HanReadingSetSyllables(HanReadingSet(0)).empty());
    EXPECT_TRUE(HanReadingSetSyllables(HanReadingSet(0xFFFF)).empty());
}

TEST(HanReadingsTest, CharactersReadAlikeShareTheirSet)
{
    EXPECT_EQ(HanReadingSetOf(U'银'), HanReadingSetOf(U'音')); // both yin
    EXPECT_NE(HanReadingSetOf(U'银'), HanReadingSetOf(U'行'));
    EXPECT_EQ(HanReadingSetOf(U'a'), 0);
}

} // namespace
} // namespace tavrin
