#include "icons/FileIcon.h"

#include "bar/DesktopEntry.h"
#include "decoders/FileBytes.h"
#include "icons/ThemePictureFile.h"
#include "pictures/ImageList.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPixmap>
#include <QStandardPaths>

namespace tavrin {

namespace {

const QString FallbackTheme = QStringLiteral("Adwaita");

// An entry's own picture file (Icon=/absolute/path) is read whole through
// ReadFileBytes; icons are a few kilobytes, large PNGs a few hundred.
constexpr std::int64_t MaxIconFileBytes = 4 * 1024 * 1024;
// What a picture file may decode to, in megabytes (QImageReader's
// allocation limit): far above any icon, far below harm.
constexpr int MaxIconDecodeMegabytes = 16;
// How much of a file is read to tell its type by content: the MIME
// database's magic rules look no further for the types that have pictures.
constexpr std::int64_t MimeSniffBytes = 16 * 1024;

// A bare X server leaves Qt with no theme or only "hicolor", which holds
// application pictures but no folder or document pictures; a platform
// without a desktop theme (offscreen) does not even search the usual
// icon folders.
void EnsureIconTheme()
{
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    QStringList searchPaths = QIcon::themeSearchPaths();
    QStringList folders = {QDir::homePath() + QStringLiteral("/.icons")};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                         QStandardPaths::LocateDirectory);
    for (const QString &folder : folders)
        if (!searchPaths.contains(folder) && QFileInfo(folder).isDir())
            searchPaths.append(folder);
    QIcon::setThemeSearchPaths(searchPaths);
    const QString current = QIcon::themeName();
    if (current.isEmpty() || current == QLatin1String("hicolor"))
        QIcon::setThemeName(FallbackTheme);
    const QString fallback = QIcon::fallbackThemeName();
    if (fallback.isEmpty() || fallback == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(FallbackTheme);
}

std::optional<QImage> Render(const QIcon &icon)
{
    if (icon.isNull())
        return std::nullopt;
    const QSize size(FileIconSize, FileIconSize);
    // At the screens' pixel ratio: sharp on a high-DPI screen.
    const qreal ratio = ScreenPixelRatio();
    QImage picture = FitPicture(icon.pixmap(size, ratio).toImage(), size);
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

// Rendered pictures by theme name ("name") or by picture file ("/path").
using PictureCache = QHash<QString, std::optional<QImage>>;

PictureCache &Cache()
{
    static PictureCache cache;
    return cache;
}

// The theme's picture for the first of the names it knows; kept from one
// start to the next where the program asks for that (ThemePictureFile.h).
std::optional<QImage> ThemePicture(const QString &name, const QString &genericName = QString())
{
    const QString key = name + QLatin1Char('\n') + genericName;
    PictureCache &cache = Cache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    if (const std::optional<std::optional<QImage>> kept = FindKeptThemePicture(key)) {
        cache.insert(key, *kept);
        return *kept;
    }
    QIcon icon = name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
    if (icon.isNull() && !genericName.isEmpty())
        icon = QIcon::fromTheme(genericName);
    std::optional<QImage> picture = Render(icon);
    cache.insert(key, picture);
    KeepThemePicture(key, picture);
    return picture;
}

// Decodes picture bytes straight to the size they are shown at where the
// format can (SVG, JPEG), and refuses pictures that would decode larger
// than MaxIconDecodeMegabytes.
std::optional<QImage> DecodeIcon(const std::vector<std::uint8_t> &bytes)
{
    QByteArray data(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(MaxIconDecodeMegabytes);
    const QSize shown(FileIconSize, FileIconSize);
    // Decoded for the screens' pixel ratio, like the theme's icons.
    const qreal ratio = ScreenPixelRatio();
    const QSize pixels = (QSizeF(shown) * ratio).toSize();
    const QSize stored = reader.size();
    if (stored.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)
        && (stored.width() > pixels.width() || stored.height() > pixels.height()))
        reader.setScaledSize(stored.scaled(pixels, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    image.setDevicePixelRatio(ratio);
    QImage picture = FitPicture(image, shown);
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

// A picture file named by a desktop entry, read through ReadFileBytes: a
// FIFO, a device or an oversized file there is no picture.
std::optional<QImage> PictureFile(const QString &path)
{
    PictureCache &cache = Cache();
    const auto found = cache.constFind(path);
    if (found != cache.constEnd())
        return *found;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, MaxIconFileBytes);
    std::optional<QImage> picture = bytes ? DecodeIcon(*bytes) : std::nullopt;
    cache.insert(path, picture);
    return picture;
}

std::optional<QImage> DesktopEntryPicture(const QString &path)
{
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(path);
    if (!entry || entry->icon.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(entry->icon))
        return PictureFile(entry->icon);
    return ThemePicture(entry->icon);
}

std::optional<QImage> TypePicture(const QMimeType &type)
{
    static QHash<QString, std::optional<QImage>> byMimeType;
    const auto found = byMimeType.constFind(type.name());
    if (found != byMimeType.constEnd())
        return *found;
    std::optional<QImage> picture = ThemePicture(type.iconName(), type.genericIconName());
    byMimeType.insert(type.name(), picture);
    return picture;
}

// The type of a regular file by its name and its first bytes, which are
// read here through ReadFileHead so that the MIME database never opens the
// file itself.
QMimeType TypeByContent(const QMimeDatabase &database, const QFileInfo &info)
{
    const std::optional<std::vector<std::uint8_t>> head = ReadFileHead(info.absoluteFilePath(), MimeSniffBytes);
    const QByteArray data =
        head ? QByteArray(reinterpret_cast<const char *>(head->data()), qsizetype(head->size())) : QByteArray();
    return database.mimeTypeForFileNameAndData(info.fileName(), data);
}

// Files are typed by the extension of their name, as file managers and
// the shell do, and the answer is kept per extension: typing a file costs
// far more than drawing its picture. An extension the MIME database does
// not know is typed by the content of the first file that has it, and
// that answer holds for the extension from then on. Names without an
// extension are typed by their content each time.
std::optional<QImage> MimePicture(const QFileInfo &info)
{
    static const QMimeDatabase database;
    static QHash<QString, std::optional<QImage>> byExtension;
    const QString extension = info.completeSuffix();
    if (extension.isEmpty())
        return TypePicture(TypeByContent(database, info));
    const auto found = byExtension.constFind(extension);
    if (found != byExtension.constEnd())
        return *found;
    QMimeType type = database.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (type.isDefault())
        type = TypeByContent(database, info);
    std::optional<QImage> picture = TypePicture(type);
    byExtension.insert(extension, picture);
    return picture;
}

// A program's own picture is the one its package installs in the theme
// under the program's name (xterm, gvim); the theme's executable picture
// stands in for programs without one.
std::optional<QImage> ProgramPicture(const QFileInfo &info)
{
    QStringList names = {info.fileName()};
    if (info.isSymLink()) {
        const QString target = QFileInfo(info.canonicalFilePath()).fileName();
        if (!target.isEmpty() && target != names.front())
            names.append(target);
    }
    for (const QString &name : names)
        if (std::optional<QImage> picture = ThemePicture(name))
            return picture;
    return ThemePicture(QStringLiteral("application-x-executable"));
}

} // namespace

std::optional<QImage> FileIcon(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    // QFileInfo only stats the path (following links); nothing below opens
    // a file other than through FileBytes.h. A FIFO, device or socket gets
    // no picture, like a missing path.
    const QFileInfo info(path);
    if (!info.exists() || (!info.isDir() && !info.isFile()))
        return std::nullopt;
    EnsureIconTheme();
    if (info.isDir())
        return ThemePicture(QStringLiteral("folder"), QStringLiteral("inode-directory"));
    if (info.suffix() == QLatin1String("desktop")) {
        if (std::optional<QImage> picture = DesktopEntryPicture(info.absoluteFilePath()))
            return picture;
    }
    if (info.isExecutable())
        return ProgramPicture(info);
    return MimePicture(info);
}

} // namespace tavrin
