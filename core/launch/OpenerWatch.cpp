#include "launch/OpenerWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace tavrin {

QString OpenerFailureReason(const QString &program, int exitStatus, bool crashed)
{
    const QString name = QFileInfo(program).fileName();
    if (!crashed && name == u"xdg-open") {
        // The exit statuses of xdg-open(1).
        switch (exitStatus) {
        case 2: return QCoreApplication::translate("Launch", "文件不存在");
        case 3: return QCoreApplication::translate("Launch", "没有找到可以打开它的程序");
        case 4: return QCoreApplication::translate("Launch", "打开它的程序未能完成");
        default: break;
        }
    }
    if (crashed)
        return QCoreApplication::translate("Launch", "%1 意外终止").arg(name);
    return QCoreApplication::translate("Launch", "%1 失败（退出状态 %2）").arg(name).arg(exitStatus);
}

QString StartFailureReason(const QString &processError)
{
    // Qt 6.4 says "execve: TEXT"; later releases put words of their own
    // before it ("Child process set up failed: execve: TEXT").
    for (const QLatin1StringView call :
         {QLatin1StringView("execve: "), QLatin1StringView("execvp: "), QLatin1StringView("execv: ")}) {
        if (processError.startsWith(call))
            return processError.mid(call.size());
        const qsizetype at = processError.indexOf(QLatin1StringView(": ") + call);
        if (at >= 0)
            return processError.mid(at + 2 + call.size());
    }
    return processError;
}

OpenerWatch::OpenerWatch(Report report, std::chrono::milliseconds verdictTime)
    : report_(std::move(report)), verdictTime_(verdictTime)
{
}

OpenerWatch::~OpenerWatch()
{
    for (const std::unique_ptr<QProcess> &process : running_)
        process->disconnect();
}

std::optional<QString> OpenerWatch::Start(const QString &target, const LaunchCommand &command,
                                          const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(command.program);
    process->setProcessEnvironment(environment);
    process->setArguments(command.arguments);
    if (!command.workingDirectory.isEmpty())
        process->setWorkingDirectory(command.workingDirectory);
    process->setStandardInputFile(QProcess::nullDevice());
    // The opener's messages, and those of what it starts, go where the
    // launcher's own go: a pipe to the launcher would end with it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);

    QProcess *started = process.get();
    QElapsedTimer clock;
    clock.start();
    QObject::connect(started, &QProcess::finished, started,
                     [this, started, target, clock](int exitStatus, QProcess::ExitStatus how) {
                         const bool inTime = clock.elapsed() < verdictTime_.count();
                         Ended(started, target, inTime, exitStatus, how == QProcess::CrashExit);
                     });
    process->start();
    if (!process->waitForStarted(-1))
        return StartFailureReason(process->errorString());
    running_.push_back(std::move(process));
    return std::nullopt;
}

void OpenerWatch::Ended(QProcess *process, const QString &target, bool inTime, int exitStatus, bool crashed)
{
    const auto it = std::find_if(running_.begin(), running_.end(), [&](const auto &p) { return p.get() == process; });
    if (it != running_.end()) {
        it->release()->deleteLater();
        running_.erase(it);
    }
    if (inTime && (crashed || exitStatus != 0))
        report_(target, OpenerFailureReason(process->program(), exitStatus, crashed));
}

} // namespace tavrin
