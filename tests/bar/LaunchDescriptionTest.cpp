#include "launch/LaunchDescription.h"

#include <QMap>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

LaunchEnvironment SmallSystem()
{
    static const QMap<QString, PathKind> paths = {
        {QStringLiteral("/apps/gimp.desktop"), PathKind::File},
        {QStringLiteral("/apps/quiet.desktop"), PathKind::File},
        {QStringLiteral("/apps/site.desktop"), PathKind::File},
        {QStringLiteral("/here/local.desktop"), PathKind::File},
        {QStringLiteral("/here/run me.sh"), PathKind::Executable},
        {QStringLiteral("/home/u/a.pdf"), PathKind::File},
    };
    static const QMap<QString, QString> entries = {
        {QStringLiteral("/apps/gimp.desktop"),
         QStringLiteral("[Desktop Entry]\nType=Application\nName=GNU Image Manipulation Program\n"
                        "Exec=gimp-2.10 %U\nIcon=gimp\nStartupWMClass=gimp-2.10\n")},
        {QStringLiteral("/apps/quiet.desktop"),
         QStringLiteral("[Desktop Entry]\nType=Application\nName=Quiet\nExec=quiet\nStartupNotify=false\n")},
        {QStringLiteral("/apps/site.desktop"),
         QStringLiteral("[Desktop Entry]\nType=Link\nName=Our Site\nIcon=web\nURL=https://example.org/\n")},
        {QStringLiteral("/here/local.desktop"), QStringLiteral("[Desktop Entry]\nType=Application\nExec=quiet\n")},
    };
    LaunchEnvironment env;
    env.findExecutable = [](const QString &name) {
        const QStringList known{"gimp-2.10", "quiet", "xdg-open", "xterm"};
        return known.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    };
    env.pathKind = [](const QString &path) { return paths.value(path, PathKind::Missing); };
    env.readDesktopEntry = [](const QString &path) -> std::optional<DesktopEntry> {
        if (!entries.contains(path))
            return std::nullopt;
        return ParseDesktopEntry(entries.value(path));
    };
    env.currentDirectory = QStringLiteral("/here");
    env.homeDirectory = QStringLiteral("/home/u");
    return env;
}

TEST(LaunchDescriptionTest, TellsTheProgramAndWhatItsDesktopEntrySays)
{
    const LaunchEnvironment env = SmallSystem();
    const struct {
        const char *target;
        const char *caption;
        std::optional<LaunchDescription> described;
    } cases[] = {
        {"/apps/gimp.desktop", "Pictures",
         LaunchDescription{"GNU Image Manipulation Program", "gimp-2.10", "gimp", "gimp-2.10", true}},
        {"/apps/quiet.desktop", "", LaunchDescription{"Quiet", "quiet", "", "", false}},
        {"/apps/site.desktop", "", LaunchDescription{"Our Site", "xdg-open", "web", "", true}},
        {"local.desktop", " Mine ", LaunchDescription{"Mine", "quiet", "", "", true}},
        {"run me.sh", "  Runner ", LaunchDescription{"Runner", "run me.sh", "", "", true}},
        {"xterm", "", LaunchDescription{"xterm", "xterm", "", "", true}},
        {"/home/u/a.pdf", "Paper", LaunchDescription{"Paper", "xdg-open", "", "", true}},
        {"/apps/missing.desktop", "Gone", std::nullopt},
        {"", "Nothing", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DescribeLaunch(c.target, QString(), c.caption, env), c.described) << c.target;
}

} // namespace
} // namespace tavrin
