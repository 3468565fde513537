#include "launch/ShellOpen.h"

#include "launch/OpenerWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace tavrin {

namespace {

PathKind KindOfPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return PathKind::Missing;
    if (info.isDir())
        return PathKind::Directory;
    if (info.isFile() && info.isExecutable())
        return PathKind::Executable;
    return PathKind::File;
}

std::optional<QString> StartDetached(const LaunchCommand &command, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProgram(command.program);
    process.setProcessEnvironment(environment);
    process.setArguments(command.arguments);
    if (!command.workingDirectory.isEmpty())
        process.setWorkingDirectory(command.workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return std::nullopt;
    return StartFailureReason(process.errorString());
}

// The system's word for a path that cannot be reached: ENOENT for a file
// that is gone, ENOTDIR, EACCES for a folder on the way the user may not
// enter.
QString WhyUnreachable(const QString &path)
{
    struct stat status {};
    const int error = ::stat(QFile::encodeName(path).constData(), &status) == 0 ? ENOENT : errno;
    return qt_error_string(error);
}

} // namespace

LaunchEnvironment SystemLaunchEnvironment()
{
    LaunchEnvironment environment;
    environment.findExecutable = [](const QString &name) { return QStandardPaths::findExecutable(name); };
    environment.pathKind = KindOfPath;
    environment.readDesktopEntry = ReadDesktopEntry;
    environment.currentDirectory = QDir::currentPath();
    environment.homeDirectory = QDir::homePath();
    environment.documentsDirectory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    environment.trashDirectory =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    environment.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return environment;
}

QString RefusalReason(const LaunchDecision &decision)
{
    switch (decision.refusal) {
    case LaunchRefusal::None: break;
    case LaunchRefusal::NoTarget: return QCoreApplication::translate("Launch", "此项没有目标");
    case LaunchRefusal::TargetMissing: return WhyUnreachable(decision.subject);
    case LaunchRefusal::ProgramNotFound:
        return QCoreApplication::translate("Launch", "找不到程序“%1”").arg(decision.subject);
    case LaunchRefusal::NoOpener:
        return QCoreApplication::translate("Launch", "没有安装打开它的程序（xdg-open 或 gio）");
    case LaunchRefusal::NoSettingsTool: return QCoreApplication::translate("Launch", "没有安装桌面的设置程序");
    case LaunchRefusal::UnusableDesktopEntry:
        return QCoreApplication::translate("Launch", "“%1”不是可以启动的桌面文件").arg(decision.subject);
    }
    return {};
}

std::optional<QString> StartDecision(const QString &target, const LaunchDecision &decision, OpenerWatch &openers,
                                     const QProcessEnvironment &environment)
{
    if (decision.commands.empty())
        return RefusalReason(decision);
    std::optional<QString> firstFailure;
    for (const LaunchCommand &command : decision.commands) {
        std::optional<QString> failure =
            decision.viaOpener ? openers.Start(target, command, environment) : StartDetached(command, environment);
        if (failure && !firstFailure)
            firstFailure = std::move(failure);
    }
    return firstFailure;
}

std::optional<QString> ShellOpen(const QString &target, const QString &parameters, OpenerWatch &openers,
                                 const QProcessEnvironment &environment)
{
    try {
        return StartDecision(target, DecideLaunch(target, parameters, SystemLaunchEnvironment()), openers, environment);
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
}

} // namespace tavrin
