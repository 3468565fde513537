#include "icons/ThemePictureFile.h"

#include "decoders/FileBytes.h"
#include "icons/FileIcon.h"
#include "pictures/KnownFormatPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSaveFile>
#include <QSet>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tavrin {

namespace {

constexpr quint32 FileMark = 0x54504631; // "TPF1"
// Far above a file of every picture of a theme at 24 x 24.
constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
// The file is written this long after the first picture it lacked: soon
// after the first paint, so that a start that is ended at once (SIGTERM
// does not run the program's end) has kept its pictures all the same.
constexpr int SaveDelayMs = 250;

QString Modified(const QFileInfo &info)
{
    return info.exists() ? QString::number(info.lastModified().toMSecsSinceEpoch()) : QStringLiteral("-");
}

// The whole file, or nothing when it is no regular file (a FIFO is not
// waited on) or is larger than maxBytes.
std::optional<QByteArray> ReadBytes(const QString &path, std::int64_t maxBytes)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size()));
}

// The themes a theme inherits, from the Inherits key of its index.theme.
QStringList Inherited(const QString &indexFile)
{
    const std::optional<QByteArray> text = ReadBytes(indexFile, 1024 * 1024);
    if (!text)
        return {};
    for (const QByteArray &rawLine : text->split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith("Inherits="))
            return QString::fromUtf8(line.mid(9)).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

ThemePictureFile::ThemePictureFile(QString path, QString stamp) : path_(std::move(path)), stamp_(std::move(stamp))
{
    if (stamp_.isEmpty())
        return;
    std::optional<QByteArray> bytes = ReadBytes(path_, MaxFileBytes);
    if (!bytes)
        return;
    QBuffer file(&*bytes);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 mark = 0;
    QString fileStamp;
    QHash<QString, QByteArray> pictures;
    in >> mark;
    if (mark != FileMark)
        return;
    in >> fileStamp >> pictures;
    if (in.status() == QDataStream::Ok && fileStamp == stamp_)
        pictures_ = std::move(pictures);
}

std::optional<std::optional<QImage>> ThemePictureFile::Find(const QString &key) const
{
    const auto found = pictures_.constFind(key);
    if (found == pictures_.constEnd())
        return std::nullopt;
    if (found->isEmpty())
        return std::optional<QImage>();
    const QImage picture = DecodeKnownFormatPicture(*found, "png");
    if (picture.isNull())
        return std::nullopt; // unreadable: looked up again
    return std::optional<QImage>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ThemePictureFile::Keep(const QString &key, const std::optional<QImage> &picture)
{
    if (stamp_.isEmpty())
        return;
    QByteArray bytes;
    if (picture) {
        bytes = EncodePng(*picture);
        if (bytes.isEmpty())
            return; // would read back as "no picture"
    }
    pictures_.insert(key, bytes);
    dirty_ = true;
}

bool ThemePictureFile::Save()
{
    if (stamp_.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path_).path());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << FileMark << stamp_ << pictures_;
    if (out.status() != QDataStream::Ok || !file.commit())
        return false;
    dirty_ = false;
    return true;
}

QString ThemePictureFile::CurrentThemeStamp()
{
    QStringList themes;
    QStringList toVisit = {QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
    QStringList searchPaths;
    for (const QString &path : QIcon::themeSearchPaths())
        if (!path.startsWith(QLatin1Char(':')))
            searchPaths.append(path);

    QString stamp = QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(FileIconSize)
                        .arg(QIcon::themeName(), QIcon::fallbackThemeName(), searchPaths.join(QLatin1Char(':')),
                             QIcon::fallbackSearchPaths().join(QLatin1Char(':')));
    // Every theme of the chain, in every folder of the search path.
    while (!toVisit.isEmpty() && themes.size() < 32) {
        const QString theme = toVisit.takeFirst().trimmed();
        if (theme.isEmpty() || themes.contains(theme))
            continue;
        themes.append(theme);
        for (const QString &path : searchPaths) {
            const QFileInfo folder(path + QLatin1Char('/') + theme);
            if (!folder.isDir())
                continue;
            const QFileInfo index(folder.filePath() + QStringLiteral("/index.theme"));
            const QFileInfo cache(folder.filePath() + QStringLiteral("/icon-theme.cache"));
            if (!cache.isFile())
                return QString();
            stamp += QStringLiteral("|%1:%2:%3:%4")
                         .arg(folder.filePath(), Modified(folder), Modified(index), Modified(cache));
            toVisit += Inherited(index.filePath());
        }
    }
    for (const QString &path : QIcon::fallbackSearchPaths())
        stamp += QStringLiteral("|%1:%2").arg(path, Modified(QFileInfo(path)));
    return stamp;
}

// ---- the program's file ----------------------------------------------------

namespace {

struct KeptPictures {
    QString path;
    std::unique_ptr<ThemePictureFile> file; // made on first use
    bool saveScheduled = false;
};

KeptPictures &Kept()
{
    static KeptPictures kept;
    return kept;
}

ThemePictureFile *KeptFile()
{
    KeptPictures &kept = Kept();
    if (kept.path.isEmpty())
        return nullptr;
    if (!kept.file)
        kept.file = std::make_unique<ThemePictureFile>(kept.path, ThemePictureFile::CurrentThemeStamp());
    return kept.file.get();
}

void SaveKept()
{
    Kept().saveScheduled = false;
    if (ThemePictureFile *file = KeptFile(); file != nullptr && file->Dirty())
        file->Save();
}

} // namespace

void KeepThemePicturesIn(const QString &path)
{
    Kept() = KeptPictures{path, nullptr, false};
    if (QCoreApplication *application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] { SaveKept(); });
}

std::optional<std::optional<QImage>> FindKeptThemePicture(const QString &key)
{
    const ThemePictureFile *file = KeptFile();
    return file != nullptr ? file->Find(key) : std::nullopt;
}

void KeepThemePicture(const QString &key, const std::optional<QImage> &picture)
{
    ThemePictureFile *file = KeptFile();
    if (file == nullptr)
        return;
    file->Keep(key, picture);
    QCoreApplication *application = QCoreApplication::instance();
    if (!file->Dirty() || Kept().saveScheduled || application == nullptr)
        return;
    Kept().saveScheduled = true;
    QTimer::singleShot(SaveDelayMs, application, [] { SaveKept(); });
}

} // namespace tavrin
