#include "startup/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

using namespace tavrin;

namespace {

using LooseMode = PrivateFolder::LooseMode;

mode_t ModeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Makes the parents of `path`, which every case but one leaves in place.
void MakeParents(const QString &path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
}

void MakeFolder(const QString &path, mode_t mode)
{
    MakeParents(path);
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), mode), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Which folders are taken as private, and what becomes of them.
TEST(PrivateFolder, OnlyARealFolderOfTheUserClosedToOthers)
{
    struct Case {
        const char *name;
        std::function<void(const QString &path, const QString &base)> prepare;
        bool create;
        LooseMode looseMode;
        bool open;
        mode_t modeAfter; // 0: not checked
    };
    std::vector<Case> cases = {
        {"missing, not created", [](const QString &path, const QString &) { MakeParents(path); }, false,
         LooseMode::Refuse, false, 0},
        {"missing with parents, created 0700", [](const QString &, const QString &) {}, true, LooseMode::Refuse, true,
         0700},
        {"own, 0700", [](const QString &path, const QString &) { MakeFolder(path, 0700); }, true, LooseMode::Refuse,
         true, 0700},
        {"open to the group", [](const QString &path, const QString &) { MakeFolder(path, 0770); }, true,
         LooseMode::Refuse, false, 0770},
        {"open to others", [](const QString &path, const QString &) { MakeFolder(path, 0701); }, true,
         LooseMode::Refuse, false, 0701},
        {"open to all, tightened", [](const QString &path, const QString &) { MakeFolder(path, 0777); }, true,
         LooseMode::Tighten, true, 0700},
        {"symbolic link to an own 0700 folder",
         [](const QString &path, const QString &base) {
             MakeFolder(base + QStringLiteral("/target"), 0700);
             MakeParents(path);
             ASSERT_TRUE(QFile::link(base + QStringLiteral("/target"), path));
         },
         true, LooseMode::Tighten, false, 0},
        {"a file",
         [](const QString &path, const QString &) {
             MakeParents(path);
             QFile(path).open(QIODevice::WriteOnly);
         },
         true, LooseMode::Tighten, false, 0},
    };
    // Another user's folder: only root can make one and still open it.
    if (::geteuid() == 0) {
        cases.push_back({"another user's, 0700",
                         [](const QString &path, const QString &) {
                             MakeFolder(path, 0700);
                             ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
                         },
                         true, LooseMode::Tighten, false, 0700});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir base;
        const QString path = base.filePath(QStringLiteral("a/b/tavrin"));
        c.prepare(path, base.path());
        const PrivateFolder folder(path, c.create, c.looseMode);
        EXPECT_EQ(folder.IsOpen(), c.open);
        if (c.modeAfter != 0) {
            EXPECT_EQ(ModeOf(path), c.modeAfter);
        }
        EXPECT_EQ(folder.OpenOwnFile(QStringLiteral("lock")) >= 0, c.open);
    }
}

// The lock file: created 0600, close-on-exec; never through a symbolic
// link, never a FIFO or a folder, never a path.
TEST(PrivateFolder, OwnFileIsARegularFileOfTheUser)
{
    QTemporaryDir base;
    const PrivateFolder folder(base.filePath(QStringLiteral("tavrin")), true, LooseMode::Refuse);
    ASSERT_TRUE(folder.IsOpen());
    const QString inside = folder.Path() + QLatin1Char('/');

    const int fd = folder.OpenOwnFile(QStringLiteral("lock"));
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ModeOf(inside + QStringLiteral("lock")), 0600u);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    const int again = folder.OpenOwnFile(QStringLiteral("lock"));
    EXPECT_GE(again, 0) << "an existing lock file opens again";
    ::close(again);
    ::close(fd);

    ASSERT_TRUE(QFile::link(base.filePath(QStringLiteral("planted")), inside + QStringLiteral("link")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(inside + QStringLiteral("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(inside + QStringLiteral("folder")));
    for (const char *name : {"link", "fifo", "folder", "../escape", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.OpenOwnFile(QString::fromUtf8(name)), -1);
    }
    EXPECT_FALSE(QFile::exists(base.filePath(QStringLiteral("planted"))));
    EXPECT_FALSE(QFile::exists(base.filePath(QStringLiteral("escape"))));
}

} // namespace
