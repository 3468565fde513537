// Takes the launcher's guard and reports on one line what it found and the
// lock file it used ("" when the guard could not be set up): prints
// "running <lock file>" and waits to be killed, or prints
// "already <lock file>" and exits 0 at once.

#include "startup/SingleInstance.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

int main()
{
    tavrin::SingleInstance guard(QStringLiteral("Tavrinkvop"));
    const QByteArray lockPath = QFile::encodeName(guard.LockPath());
    if (guard.AlreadyRunning()) {
        std::printf("already %s\n", lockPath.constData());
        return 0;
    }
    std::printf("running %s\n", lockPath.constData());
    std::fflush(stdout);
    for (;;)
        pause();
}
