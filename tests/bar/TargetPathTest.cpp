// How a target's text is read: a URL scheme or not, a path from a folder.

#include "bar/TargetPath.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(TargetPath, AUrlSchemeIsALetterThenMoreSchemeCharactersThenAColon)
{
    const struct {
        const char *text;
        bool scheme;
    } cases[] = {
        {"https://www.debian.org/", true},
        {"mailto:someone@example.org", true},
        {"file:///etc", true},
        {"svn+ssh://host/repo", true},
        {"x-scheme.v2-b:thing", true},
        {"ab:", true},
        {"C:", false}, // a drive letter
        {"C:\\Windows", false},
        {":/resource", false},
        {"1http://x", false},
        {"/usr/bin/xterm", false},
        {"notes.txt", false},
        {"dir/file:with colon", false},
        {"http", false},
        {"ht tp://x", false},
        {"", false},
        {"中文:x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HasUrlScheme(QString::fromUtf8(c.text)), c.scheme) << c.text;
}

TEST(TargetPath, ARelativePathIsTakenFromTheFolder)
{
    EXPECT_EQ(PathFromDirectory(QStringLiteral("/abs/x"), QStringLiteral("/work")), QStringLiteral("/abs/x"));
    EXPECT_EQ(PathFromDirectory(QStringLiteral("x"), QStringLiteral("/work")), QStringLiteral("/work/x"));
    EXPECT_EQ(PathFromDirectory(QStringLiteral("x"), QStringLiteral("/work/")), QStringLiteral("/work/x"));
    EXPECT_EQ(PathFromDirectory(QStringLiteral(":x"), QStringLiteral("/work")), QStringLiteral("/work/:x"));
}

} // namespace
} // namespace tavrin
