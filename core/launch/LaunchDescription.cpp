#include "launch/LaunchDescription.h"

#include "bar/TargetPath.h"

#include <QFileInfo>

namespace tavrin {

namespace {

// The desktop entry the target names, read as PlanLaunch reads it.
std::optional<DesktopEntry> EntryOfTarget(const QString &target, const LaunchEnvironment &env)
{
    if (!target.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        return std::nullopt;
    const QString path = PathFromDirectory(target, env.currentDirectory);
    const PathKind kind = env.pathKind(path);
    if (kind == PathKind::Missing || kind == PathKind::Directory)
        return std::nullopt;
    return env.readDesktopEntry(path);
}

} // namespace

std::optional<LaunchDescription> DescribeLaunch(const QString &target, const QString &parameters,
                                                const QString &caption, const LaunchEnvironment &environment)
{
    return DescribeLaunch(PlanLaunch(target, parameters, environment), target, caption, environment);
}

std::optional<LaunchDescription> DescribeLaunch(const std::vector<LaunchCommand> &commands, const QString &target,
                                                const QString &caption, const LaunchEnvironment &environment)
{
    if (commands.empty())
        return std::nullopt;
    LaunchDescription launch;
    launch.bin = QFileInfo(commands.front().program).fileName();
    if (const std::optional<DesktopEntry> entry = EntryOfTarget(target, environment)) {
        launch.name = entry->name;
        launch.icon = entry->icon;
        launch.wmClass = entry->startupWmClass;
        launch.feedback = entry->startupNotify.value_or(true);
    }
    if (launch.name.isEmpty())
        launch.name = caption.trimmed();
    if (launch.name.isEmpty())
        launch.name = launch.bin;
    return launch;
}

} // namespace tavrin
