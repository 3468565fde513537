// Which targets are files or folders that are not there, over a made-up
// file system that also records what it was asked.

#include "bar/MissingTarget.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

struct FakeFiles {
    QSet<QString> present{QStringLiteral("/usr/bin/xterm"),  QStringLiteral("/home/u/notes.txt"),
                          QStringLiteral("/home/u/Music"),   QStringLiteral("/work dir/docs/a.pdf"),
                          QStringLiteral("/work dir/xterm"), QStringLiteral("/apps/edit.desktop")};
    QStringList asked;

    TargetFiles Files()
    {
        return TargetFiles{[this](const QString &path) {
                               asked << path;
                               return present.contains(path);
                           },
                           QStringLiteral("/work dir")};
    }
};

TEST(MissingTarget, OnlyLocalPathsThatAreNotThereAreMissing)
{
    struct Case {
        const char *what;
        QString target;
        bool missing;
        QString asked; // the one path looked up; empty: none
    };
    const std::vector<Case> cases{
        {"missing absolute path", "/nonexistent/prog", true, "/nonexistent/prog"},
        {"existing file", "/home/u/notes.txt", false, "/home/u/notes.txt"},
        {"existing folder", "/home/u/Music", false, "/home/u/Music"},
        {"desktop entry file gone", "/apps/gone.desktop", true, "/apps/gone.desktop"},
        {"existing desktop entry file", "/apps/edit.desktop", false, "/apps/edit.desktop"},
        {"relative path that exists", "docs/a.pdf", false, "/work dir/docs/a.pdf"},
        {"relative path that does not", "docs/b.pdf", true, "/work dir/docs/b.pdf"},
        {"relative path starting with a colon", ":docs/x", true, "/work dir/:docs/x"},
        {"no tilde expansion", "~/notes.txt", true, "/work dir/~/notes.txt"},
        {"web address", "https://www.debian.org/", false, ""},
        {"web address in capitals", "HTTP://EXAMPLE.ORG/a/b", false, ""},
        {"bare host", "www.qt.io/path", false, ""},
        {"shell folder", "::{645ff040-5081-101b-9f08-00aa002f954e}", false, ""},
        {"unknown shell folder", "::{00000000-0000-0000-0000-000000000000}/x", false, ""},
        {"file URL", "file:///nonexistent/a.txt", false, ""},
        {"mail address", "mailto:someone@example.org", false, ""},
        {"bare program name", "xterm", false, ""},
        {"bare name of nothing", "no-such-program", false, ""},
        {"empty", "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeFiles files;
        EXPECT_EQ(TargetIsMissing(c.target, files.Files()), c.missing) << c.target.toStdString();
        EXPECT_EQ(files.asked.join(u'|').toStdString(), c.asked.toStdString()) << "the paths looked up";
    }
}

TEST(MissingTarget, TheCurrentDirectoryMayEndInASlash)
{
    FakeFiles files;
    TargetFiles rooted = files.Files();
    rooted.currentDirectory = QStringLiteral("/");
    EXPECT_FALSE(TargetIsMissing(QStringLiteral("usr/bin/xterm"), rooted));
    EXPECT_EQ(files.asked.join(u'|').toStdString(), "/usr/bin/xterm");
}

} // namespace
} // namespace tavrin
