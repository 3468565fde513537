#include "launch/StartupMessage.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

StartupMessage Message(const char *kind, std::vector<std::pair<QString, QString>> fields)
{
    return StartupMessage{QString::fromUtf8(kind), std::move(fields)};
}

TEST(StartupMessageTest, ValuesAreQuotedWhereTheyMustBeAndReadBackAsThemselves)
{
    const struct {
        QString value;
        QString written;
    } cases[] = {
        {QStringLiteral("gedit"), QStringLiteral("gedit")},
        {QStringLiteral("文本编辑器"), QStringLiteral("文本编辑器")},
        {QStringLiteral("a=b"), QStringLiteral("a=b")},
        {QStringLiteral("Text Editor"), QStringLiteral("\"Text Editor\"")},
        {QStringLiteral("tab\there"), QStringLiteral("\"tab\there\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \\\"hi\\\"\"")},
        {QStringLiteral("C:\\dir\\"), QStringLiteral("\"C:\\\\dir\\\\\"")},
        {QStringLiteral("\""), QStringLiteral("\"\\\"\"")},
        {QString(), QStringLiteral("\"\"")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(QuoteStartupValue(c.value), c.written) << c.value.toStdString();
        if (c.value.isEmpty())
            continue; // empty fields are left out of a message
        const StartupMessage sent = Message("new", {{QStringLiteral("NAME"), c.value}, {QStringLiteral("ID"), "x"}});
        EXPECT_EQ(ParseStartupMessage(StartupMessageText(sent)), sent) << c.value.toStdString();
    }
}

TEST(StartupMessageTest, TheTextHasTheKindAndEveryFieldWithAValueInOrder)
{
    const StartupMessage message = Message("new", {{"ID", "tavrin-1-h-gedit-1_TIME5"},
                                                   {"NAME", "Text Editor"},
                                                   {"SCREEN", "0"},
                                                   {"ICON", ""},
                                                   {"BIN", "gedit"},
                                                   {"TIMESTAMP", "5"}});
    EXPECT_EQ(StartupMessageText(message),
              QByteArray("new: ID=tavrin-1-h-gedit-1_TIME5 NAME=\"Text Editor\" SCREEN=0 BIN=gedit TIMESTAMP=5"));
    EXPECT_EQ(StartupMessageText(Message("remove", {{"ID", "a b"}})), QByteArray("remove: ID=\"a b\""));
    // A zero byte inside would end the text early: it is dropped.
    EXPECT_EQ(StartupMessageText(Message("remove", {{"ID", QString::fromUtf8("a\0b", 3)}})),
              QByteArray("remove: ID=ab"));
}

TEST(StartupMessageTest, ReadsWhatOtherProgramsWrite)
{
    using Fields = std::vector<std::pair<QString, QString>>;
    const struct {
        QByteArray text;
        std::optional<StartupMessage> read;
    } cases[] = {
        {"remove: ID=abc", Message("remove", {{"ID", "abc"}})},
        {"remove:ID=abc", Message("remove", {{"ID", "abc"}})},
        {"new: NAME=a\\ b ID=\"x y\"", Message("new", {{"NAME", "a b"}, {"ID", "x y"}})},
        {"change:  ID=1   DESKTOP=2 ", Message("change", {{"ID", "1"}, {"DESKTOP", "2"}})},
        {"new: ID=\"a\\\"b\\\\c\"", Message("new", {{"ID", "a\"b\\c"}})},
        {"new: NAME=\"x=y\" ID=p=q", Message("new", {{"NAME", "x=y"}, {"ID", "p=q"}})},
        {"new: JUNK =x ID=5", Message("new", {{"ID", "5"}})},
        {"new: NAME=\"open", Message("new", {{"NAME", "open"}})},
        {"new: NAME=\"\" ID=1", Message("new", {{"NAME", ""}, {"ID", "1"}})},
        {"new:", Message("new", Fields{})},
        {"no kind here", std::nullopt},
        {": ID=1", std::nullopt},
        {"", std::nullopt},
        // A message ends at its zero byte.
        {QByteArray("remove: ID=1\0 NAME=x", 20), Message("remove", {{"ID", "1"}})},
        {QByteArray("\0\0: ID=1", 9), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseStartupMessage(c.text), c.read) << c.text.toStdString();
    EXPECT_EQ(Message("new", {{"ID", "1"}}).Value("NAME"), QString());
}

TEST(StartupMessageTest, TheTextAndItsZeroByteAreCutIntoTwentyBytePieces)
{
    const struct {
        qsizetype length;
        std::size_t pieces;
    } cases[] = {{0, 1}, {1, 1}, {19, 1}, {20, 2}, {21, 2}, {39, 2}, {40, 3}, {41, 3}};
    for (const auto &c : cases) {
        QByteArray text(c.length, 'x');
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = char('a' + i % 26);
        const std::vector<StartupChunk> chunks = StartupMessageChunks(text);
        ASSERT_EQ(chunks.size(), c.pieces) << c.length;
        QByteArray joined;
        for (const StartupChunk &chunk : chunks)
            joined.append(chunk.data(), StartupChunkBytes);
        // The text, its zero byte at once after it (in a piece of its own
        // for 20 and 40 bytes), zeros to the end; no zero before.
        EXPECT_EQ(joined.left(c.length), text) << c.length;
        EXPECT_EQ(joined.indexOf('\0'), c.length) << c.length;
        EXPECT_EQ(joined.mid(c.length), QByteArray(joined.size() - c.length, '\0')) << c.length;
    }
}

TEST(StartupMessageTest, PiecesFromSeveralSendersAreJoinedByTheirWindow)
{
    const QByteArray first = "new: ID=first NAME=\"A long name that takes pieces\"";
    const QByteArray second = "remove: ID=second-of-exactly-40-bytes...";
    ASSERT_EQ(second.size(), 40);
    const std::vector<StartupChunk> a = StartupMessageChunks(first);
    const std::vector<StartupChunk> b = StartupMessageChunks(second);
    ASSERT_EQ(b.size(), 3u);

    StartupMessageAssembler assembler;
    EXPECT_FALSE(assembler.Add(7, false, a[1])) << "a piece that continues nothing";
    EXPECT_FALSE(assembler.Add(1, true, a[0]));
    EXPECT_FALSE(assembler.Add(2, true, b[0]));
    EXPECT_FALSE(assembler.Add(1, false, a[1]));
    EXPECT_FALSE(assembler.Add(2, false, b[1]));
    EXPECT_EQ(assembler.Add(2, false, b[2]), second) << "the last piece holds the zero byte alone";
    for (std::size_t i = 2; i + 1 < a.size(); ++i)
        EXPECT_FALSE(assembler.Add(1, false, a[i]));
    EXPECT_EQ(assembler.Add(1, false, a.back()), first);
    EXPECT_FALSE(assembler.Add(1, false, a.back())) << "the text was handed out once";

    // A new beginning drops what a window had sent so far.
    EXPECT_FALSE(assembler.Add(3, true, a[0]));
    EXPECT_EQ(assembler.Add(3, true, b[0]).value_or("-"), "-");
    EXPECT_FALSE(assembler.Add(3, false, b[1]));
    EXPECT_EQ(assembler.Add(3, false, b[2]), second);

    // An endless text is dropped, and what follows it is ignored.
    StartupChunk full;
    full.fill('x');
    bool dropped = true;
    dropped = !assembler.Add(4, true, full) && dropped;
    for (int i = 0; i < StartupMessageAssembler::MaxTextBytes / StartupChunkBytes + 2; ++i)
        dropped = !assembler.Add(4, false, full) && dropped;
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(assembler.Add(4, false, StartupMessageChunks("end").front()));
}

TEST(StartupMessageTest, StartupIdsNameTheLaunchInOneWord)
{
    EXPECT_EQ(MakeStartupId("tavrin", 4242, "my-host", "gedit", 3, 123456),
              QStringLiteral("tavrin-4242-my-host-gedit-3_TIME123456"));
    EXPECT_EQ(MakeStartupId("tavrin", 1, "my host", "My \"App\"/x\\y\n%1", 0, 0),
              QStringLiteral("tavrin-1-my_host-My__App__x_y_%1-0_TIME0"));
    EXPECT_EQ(MakeStartupId("tavrin", 1, "h", "a", 4294967295u, 4294967295u),
              QStringLiteral("tavrin-1-h-a-4294967295_TIME4294967295"));
}

} // namespace
} // namespace tavrin
