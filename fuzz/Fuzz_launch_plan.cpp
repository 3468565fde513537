// The launch planner over a made-up system that the input describes. The
// planner starts nothing itself; everything it learns comes through the
// environment, which here answers from the input.
// Input: target, NUL, parameters, NUL, one byte of system choices, then the
// text every desktop entry file reads as.
#include "FuzzInput.h"

#include "bar/LaunchPlan.h"
#include "bar/ShellWords.h"

#include <QHash>
#include <QSet>

using tavrin::LaunchCommand;
using tavrin::PathKind;
using tavrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList fields = tavrin::fuzz::InputFields(data, size, 3);
    const QString &target = fields[0];
    const QString &parameters = fields[1];
    const QByteArray rest = fields[2].toUtf8();
    const unsigned choices = rest.isEmpty() ? 0u : static_cast<unsigned char>(rest[0]);
    const QString desktopText = QString::fromUtf8(rest.mid(1));

    QSet<QString> runnable; // what the system reported as something to run
    tavrin::LaunchEnvironment env;
    env.findExecutable = [&](const QString &name) {
        Check(!name.isEmpty() && !name.contains(u'/'), "looked up a path on PATH");
        if ((qHash(name, choices) & 3u) == 0)
            return QString();
        const QString path = QStringLiteral("/usr/bin/") + name;
        runnable.insert(path);
        return path;
    };
    env.pathKind = [&](const QString &path) {
        // A relative path here would be looked up from the launcher's own
        // folder instead of the current directory the plan was given.
        Check(path.startsWith(u'/'), "asked about a path that is not absolute");
        const auto kind = static_cast<PathKind>(qHash(path, choices >> 2) % 4u);
        if (kind == PathKind::Executable)
            runnable.insert(path);
        return kind;
    };
    env.readDesktopEntry = [&](const QString &path) {
        Check(path.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive), "read a desktop entry of another file");
        return tavrin::ParseDesktopEntry(desktopText);
    };
    env.currentDirectory = QStringLiteral("/work dir");
    env.homeDirectory = QStringLiteral("/home/u");
    env.documentsDirectory = (choices & 0x40u) ? QStringLiteral("/home/u/Dokumente") : QString();
    env.trashDirectory = QStringLiteral("/home/u/.local/share/Trash/files");
    env.currentDesktop = (choices & 0x80u) ? QStringLiteral("ubuntu:GNOME") : QStringLiteral("XFCE");

    const std::vector<LaunchCommand> commands = tavrin::PlanLaunch(target, parameters, env);
    if (target.isEmpty())
        Check(commands.empty(), "planned something for an empty target");
    for (const LaunchCommand &command : commands)
        Check(runnable.contains(command.program), "runs a program the system did not report");
    return 0;
}
