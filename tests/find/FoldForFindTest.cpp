#include "find/FoldForFind.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

struct FoldCase {
    const char16_t *text;
    const char16_t *folded;
};

class FoldForFindCases : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldForFindCases, FoldsAsAQueryIsTyped)
{
    const FoldCase &c = GetParam();
    EXPECT_EQ(FoldForFind(QString::fromUtf16(c.text)), QString::fromUtf16(c.folded));
}

INSTANTIATE_TEST_SUITE_P(Texts, FoldForFindCases,
                         ::testing::Values(FoldCase{u"Écran", u"ecran"}, FoldCase{u"E\u0301CRAN", u"ecran"},
                                           FoldCase{u"Ça Crée Über Ærø", u"ca cree uber ærø"},
                                           // full-width letters and the ideographic space
                                           FoldCase{u"ＱＱ\u3000音乐", u"qq 音乐"}, FoldCase{u"\uFB01le", u"file"},
                                           // a compatibility ideograph is its unified one
                                           FoldCase{u"\uF900", u"\u8C48"},
                                           // Chinese characters, also of the supplementary planes, stay
                                           FoldCase{u"微信 \U00020000", u"微信 \U00020000"},
                                           // a Hangul syllable stays one character
                                           FoldCase{u"한국", u"한국"},
                                           // blanks, controls and lone surrogates: one space inside, none at the ends
                                           FoldCase{u" \tVisual\n\n Studio\u00A0 ", u"visual studio"},
                                           FoldCase{u"a\u0001b", u"a b"}, FoldCase{u"a\xD800z\xDC00", u"a z"},
                                           // format characters vanish
                                           FoldCase{u"Soft\u00ADware\u200B", u"software"}, FoldCase{u" \u0301 ", u""}));

TEST(FoldForFindTest, TellsWhereEachFoldedUnitComesFrom)
{
    std::vector<qsizetype> origins;
    // "E" with a combining accent, a full-width "Ｑ", a pair of surrogates.
    const QString folded = FoldForFind(QString::fromUtf16(u"E\u0301 \uFF31\U00020000"), origins);
    EXPECT_EQ(folded, QString::fromUtf16(u"e q\U00020000"));
    EXPECT_EQ(origins, (std::vector<qsizetype>{0, 2, 3, 4, 4}));
}

} // namespace
} // namespace tavrin
