#pragma once

// Files that must not hang or flood a reader: the same file name in four
// folders, once as a FIFO with no writer, once as a link to /dev/zero,
// once as a link to that FIFO, and once as a readable file padded past a
// reader's cap. A fifth folder holds the same content unpadded, to show the
// content itself would read.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavrin::test {

struct HostileFile {
    const char *what;
    QString path;
};

struct HostileFiles {
    QString readable;                    // the content as it is
    std::vector<HostileFile> unreadable; // FIFO, links to /dev/zero and the FIFO, padded past the cap
};

// Creates `root`/<kind>/`fileName` for each kind. `content` is written as it
// is and, in the "oversized" folder, followed by zero bytes (a sparse file)
// up to `oversizedBytes`.
inline HostileFiles MakeHostileFiles(const QString &root, const QString &fileName, const QByteArray &content,
                                     std::int64_t oversizedBytes)
{
    const auto pathIn = [&](const char *kind) {
        const QString folder = root + QLatin1Char('/') + QLatin1String(kind);
        QDir().mkpath(folder);
        return folder + QLatin1Char('/') + fileName;
    };
    HostileFiles files;
    files.readable = pathIn("readable");
    {
        QFile file(files.readable);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    const QString fifo = pathIn("fifo");
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString zero = pathIn("zero");
    QFile::link(QStringLiteral("/dev/zero"), zero);
    const QString fifoLink = pathIn("fifo-link");
    QFile::link(fifo, fifoLink);
    const QString oversized = pathIn("oversized");
    {
        QFile file(oversized);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
            file.resize(oversizedBytes);
        }
    }
    files.unreadable = {{"a FIFO", fifo},
                        {"a link to /dev/zero", zero},
                        {"a link to a FIFO", fifoLink},
                        {"a file past the cap", oversized}};
    return files;
}

} // namespace tavrin::test
