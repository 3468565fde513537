#include "find/FindIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace tavrin {

void PrintTo(const FindMatch &match, std::ostream *out)
{
    static const char *const ranks[] = {"Exact", "Prefix", "WordStart", "Substring"};
    *out << "{" << match.item << ", " << ranks[int(match.rank)] << "}";
}

namespace {

using R = FindRank;

FindItem Caption(const char16_t *caption)
{
    return FindItem{QString::fromUtf16(caption), QString(), {}, QString()};
}

// The rank an item of one caption gets, or none.
std::optional<FindRank> RankOf(const FindItem &item, const char16_t *query)
{
    const FindIndex index({item});
    const std::vector<FindMatch> matches = index.Find(QString::fromUtf16(query));
    if (matches.empty())
        return std::nullopt;
    EXPECT_EQ(matches.size(), 1u);
    return matches.front().rank;
}

struct RankCase {
    const char16_t *caption;
    const char16_t *query;
    std::optional<FindRank> rank;
};

void PrintTo(const RankCase &c, std::ostream *out)
{
    *out << QString::fromUtf16(c.caption).toStdString() << " by \"" << QString::fromUtf16(c.query).toStdString()
         << "\"";
}

class CaptionRanks : public ::testing::TestWithParam<RankCase> {};

TEST_P(CaptionRanks, RankAsTheQueryMeetsTheCaption)
{
    const RankCase &c = GetParam();
    EXPECT_EQ(RankOf(Caption(c.caption), c.query), c.rank);
}

// Latin captions: case, accents, full-width letters, where words begin.
INSTANTIATE_TEST_SUITE_P(
    Written, CaptionRanks,
    ::testing::Values(
        RankCase{u"Écran de veille", u"ecran", R::Prefix}, RankCase{u"Écran", u"ÉCRAN", R::Exact},
        RankCase{u"Écran", u"ｅｃｒａｎ", R::Exact}, RankCase{u"Visual Studio Code", u"visual studio code", R::Exact},
        RankCase{u"Visual  Studio\tCode", u" visual studio ", R::Prefix},
        RankCase{u"Visual Studio Code", u"studio", R::WordStart},
        RankCase{u"Visual Studio Code", u"isual", R::Substring},
        RankCase{u"Visual Studio Code", u"l studio", R::Substring},
        // word starts after punctuation, "-", "_", ".", at capitals
        RankCase{u"gnome-terminal", u"terminal", R::WordStart}, RankCase{u"snake_case.name", u"case", R::WordStart},
        RankCase{u"snake_case.name", u"name", R::WordStart}, RankCase{u"(Beta) Tool", u"beta", R::WordStart},
        RankCase{u"LibreOffice", u"office", R::WordStart}, RankCase{u"XMLParser", u"parser", R::WordStart},
        RankCase{u"XMLParser", u"mlp", R::Substring}, RankCase{u"Photoshop2", u"shop", R::Substring},
        // no match
        RankCase{u"Visual Studio Code", u"studio visual", std::nullopt}, RankCase{u"Écran", u"ecrans", std::nullopt},
        RankCase{u"Écran", u"", std::nullopt}, RankCase{u"Écran", u" \t ", std::nullopt}));

// Chinese captions by their readings: in full, by initials, mixed, with
// the last character read in part; polyphones under each reading.
INSTANTIATE_TEST_SUITE_P(
    Pinyin, CaptionRanks,
    ::testing::Values(RankCase{u"微信", u"weixin", R::Exact}, RankCase{u"微信", u"WeiXin", R::Exact},
                      RankCase{u"微信", u"wei xin", R::Exact}, RankCase{u"微信", u"wei'xin", R::Exact},
                      RankCase{u"微信", u"微信", R::Exact}, RankCase{u"微信", u"weix", R::Prefix},
                      RankCase{u"微信", u"wxin", R::Prefix}, RankCase{u"微信", u"微x", R::Prefix},
                      RankCase{u"微信", u"w", R::Prefix}, RankCase{u"微信", u"wx", R::WordStart},
                      RankCase{u"微信", u"xin", R::WordStart}, RankCase{u"微信支付", u"weixin", R::Prefix},
                      RankCase{u"微信支付", u"zhifu", R::WordStart}, RankCase{u"微信", u"weixinx", std::nullopt},
                      RankCase{u"微信", u"wxn", std::nullopt}, RankCase{u"微信", u"eixin", std::nullopt},
                      RankCase{u"微信", u"wenxin", std::nullopt}, RankCase{u"网易云音乐", u"wyy", R::WordStart},
                      RankCase{u"网易云音乐", u"wyyyy", R::WordStart},
                      RankCase{u"网易云音乐", u"wangyiyunyinyue", R::Exact},
                      RankCase{u"网易云音乐", u"wangyiy", R::Prefix}, RankCase{u"网易云音乐", u"yinyue", R::WordStart},
                      RankCase{u"网易云音乐", u"yyy", R::WordStart}, RankCase{u"网易云音乐", u"yinyuex", std::nullopt},
                      // mixed captions; blanks and punctuation of the caption passed over
                      RankCase{u"QQ音乐", u"qqyy", R::WordStart}, RankCase{u"QQ音乐", u"qq yinyue", R::Exact},
                      RankCase{u"QQ 音乐", u"qqyinyue", R::Exact}, RankCase{u"QQ音乐", u"qqyin", R::Prefix},
                      RankCase{u"QQ音乐", u"qq", R::Prefix}, RankCase{u"QQ音乐", u"yinyue", R::WordStart},
                      RankCase{u"QQ音乐)", u"qqyinyue", R::Prefix}, RankCase{u"(QQ音乐", u"qqyinyue", R::WordStart},
                      RankCase{u"Photoshop 图片", u"tupian", R::WordStart},
                      RankCase{u"Photoshop 图片", u"photoshoptp", R::WordStart},
                      RankCase{u"AB音乐", u"byinyue", R::Substring},
                      // a query without any character read is the written match's business
                      RankCase{u"Visual Studio 代码", u"visualstudio", std::nullopt},
                      // polyphones
                      RankCase{u"银行", u"yinhang", R::Exact}, RankCase{u"行走", u"xingzou", R::Exact},
                      RankCase{u"音乐", u"yinyue", R::Exact}, RankCase{u"快乐", u"kuaile", R::Exact},
                      RankCase{u"重庆", u"chongqing", R::Exact}, RankCase{u"重庆", u"zhongqing", R::Exact},
                      RankCase{u"长城", u"changcheng", R::Exact}, RankCase{u"还有", u"haiyou", R::Exact},
                      // ü as "v" and as "u"
                      RankCase{u"女人", u"nvren", R::Exact}, RankCase{u"女人", u"nuren", R::Exact},
                      // a compatibility ideograph read as its unified one (豈: qi, kai)
                      RankCase{u"\uF900", u"qi", R::Exact}));

TEST(FindIndexTest, AnItemIsFoundByItsDesktopNamesAndFileName)
{
    const FindIndex index({
        FindItem{QStringLiteral("Firefox"),
                 QStringLiteral("Web"),
                 {QStringLiteral("火狐浏览器"), QStringLiteral("Web Browser"), QStringLiteral("Internet")},
                 QStringLiteral("firefox.desktop")},
        FindItem{QStringLiteral("Quarterly report"), QStringLiteral("Docs"), {}, QStringLiteral("q3-2024.final.pdf")},
    });
    const auto find = [&index](const char16_t *query) { return index.Find(QString::fromUtf16(query)); };
    EXPECT_EQ(find(u"huohu"), (std::vector<FindMatch>{{0, R::Prefix}}));
    EXPECT_EQ(find(u"hhllq"), (std::vector<FindMatch>{{0, R::WordStart}}));
    EXPECT_EQ(find(u"browser"), (std::vector<FindMatch>{{0, R::WordStart}}));
    EXPECT_EQ(find(u"internet"), (std::vector<FindMatch>{{0, R::Exact}}));
    EXPECT_EQ(find(u"firefox.desktop"), (std::vector<FindMatch>{{0, R::Exact}}));
    // the file name without its extension is a text of its own
    EXPECT_EQ(find(u"q3-2024.final"), (std::vector<FindMatch>{{1, R::Exact}}));
    EXPECT_EQ(find(u"2024"), (std::vector<FindMatch>{{1, R::WordStart}}));
    EXPECT_EQ(find(u"pdf"), (std::vector<FindMatch>{{1, R::WordStart}}));
    // the category is no text to find by
    EXPECT_TRUE(find(u"docs").empty());
}

TEST(FindIndexTest, RanksBestFirstThenByWeightThenInItemOrder)
{
    FindIndex index({Caption(u"Determine"), Caption(u"GNOME Terminal"), Caption(u"Terminator"), Caption(u"term"),
                     Caption(u"Terminal"), Caption(u"终端 term")});
    const std::vector<FindMatch> unweighted = index.Find(QStringLiteral("term"));
    EXPECT_EQ(
        unweighted,
        (std::vector<FindMatch>{
            {3, R::Exact}, {2, R::Prefix}, {4, R::Prefix}, {1, R::WordStart}, {5, R::WordStart}, {0, R::Substring}}));

    // Weights order within a rank, never across ranks; missing ones and
    // those that are no number count 0.
    index.SetWeights({100, 2, 1, 0, 5, std::nan("")});
    EXPECT_EQ(
        index.Find(QStringLiteral("term")),
        (std::vector<FindMatch>{
            {3, R::Exact}, {4, R::Prefix}, {2, R::Prefix}, {1, R::WordStart}, {5, R::WordStart}, {0, R::Substring}}));
    index.SetWeights({0, 0, 1});
    EXPECT_EQ(
        index.Find(QStringLiteral("term")),
        (std::vector<FindMatch>{
            {3, R::Exact}, {2, R::Prefix}, {4, R::Prefix}, {1, R::WordStart}, {5, R::WordStart}, {0, R::Substring}}));
}

TEST(FindIndexTest, EmptyIndexAndItemsWithoutTextsMatchNothing)
{
    EXPECT_TRUE(FindIndex().Find(QStringLiteral("a")).empty());
    const FindIndex index({FindItem{}, Caption(u" \u0001 "), Caption(u"a")});
    EXPECT_EQ(index.Size(), 3);
    EXPECT_EQ(index.Find(QStringLiteral("a")), (std::vector<FindMatch>{{2, R::Exact}}));
    EXPECT_EQ(index.Item(2).caption, QStringLiteral("a"));
}

TEST(FindIndexTest, CopiesFindAlike)
{
    FindIndex copy;
    {
        const FindIndex original({Caption(u"微信")});
        copy = original;
    }
    EXPECT_EQ(copy.Find(QStringLiteral("wx")), (std::vector<FindMatch>{{0, R::WordStart}}));
}

// Texts no one would type still end in a plain answer.
TEST(FindIndexTest, HostileCaptionsAndQueriesEndCleanly)
{
    const QString longLatin = QString(10000, u'a');
    QString longHan;
    for (int i = 0; i < 10000; ++i)
        longHan += QString::fromUtf16(i % 2 ? u"信" : u"微");
    const QString unread = QString(20, QChar(0x3402)); // characters without readings
    // Lone low and high surrogates, then one inside a word.
    const QString surrogates = QString(25, QChar(0xDC00)) + QString(25, QChar(0xD800)) + QStringLiteral("ok")
                               + QChar(0xD800) + QStringLiteral("go");
    const FindIndex index({FindItem{longLatin, {}, {}, {}}, FindItem{longHan, {}, {}, {}}, FindItem{unread, {}, {}, {}},
                           FindItem{surrogates, {}, {}, {}},
                           FindItem{QStringLiteral("\u0001\u0002tab\tbed\u007F"), {}, {}, {}}});

    EXPECT_EQ(index.Find(QString(40, u'a') + u'b'), std::vector<FindMatch>{});
    EXPECT_EQ(index.Find(QString(9000, u'a')), (std::vector<FindMatch>{{0, R::Prefix}}));
    EXPECT_EQ(index.Find(longLatin + u'a'), std::vector<FindMatch>{});
    EXPECT_EQ(index.Find(QStringLiteral("weixinweixinwx")), (std::vector<FindMatch>{{1, R::Prefix}}));
    EXPECT_EQ(index.Find(QString(QChar(0x3402))), (std::vector<FindMatch>{{2, R::Prefix}}));
    EXPECT_EQ(index.Find(QStringLiteral("go")), (std::vector<FindMatch>{{3, R::WordStart}}));
    EXPECT_EQ(index.Find(QStringLiteral("bed")), (std::vector<FindMatch>{{4, R::WordStart}}));
    EXPECT_EQ(index.Find(QString(QChar(0xD800))), std::vector<FindMatch>{});
    // A query longer than pinyin takes still matches as written.
    EXPECT_EQ(index.Find(longHan.left(100)), (std::vector<FindMatch>{{1, R::Prefix}}));
    QString longPinyin;
    for (int i = 0; i < 20; ++i)
        longPinyin += QStringLiteral("weixin");
    EXPECT_EQ(index.Find(longPinyin), std::vector<FindMatch>{});
}

} // namespace
} // namespace tavrin
