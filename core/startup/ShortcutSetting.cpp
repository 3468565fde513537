#include "startup/ShortcutSetting.h"

#include "decoders/FileBytes.h"
#include "decoders/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace tavrin {

namespace {

const QString kSection = QStringLiteral("Tavrin");
const QString kShortcutKey = QStringLiteral("shortcut");

bool IsSectionLine(const QString &line)
{
    return line.startsWith(u'[') && line.endsWith(u']');
}

bool IsShortcutLine(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals > 0 && line.left(equals).trimmed().compare(kShortcutKey, Qt::CaseInsensitive) == 0;
}

// The file's lines with the shortcut line of our section set to keys; the
// section is added at the end when the file has none.
QStringList WithShortcut(const QStringList &lines, const QString &keys)
{
    const QString setting = kShortcutKey + u'=' + keys;
    QStringList result;
    bool inSection = false;
    bool written = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (IsSectionLine(trimmed)) {
            if (inSection && !written) {
                result << setting;
                written = true;
            }
            inSection = trimmed.mid(1, trimmed.size() - 2).trimmed().compare(kSection, Qt::CaseInsensitive) == 0;
        } else if (inSection && IsShortcutLine(trimmed)) {
            if (!written)
                result << setting;
            written = true;
            continue;
        }
        result << line;
    }
    if (inSection && !written) {
        result << setting;
        written = true;
    }
    if (!written) {
        if (!result.isEmpty() && !result.last().trimmed().isEmpty())
            result << QString();
        result << u'[' + kSection + u']' << setting;
    }
    return result;
}

} // namespace

QString ShortcutSettingPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("tavrin.ini"));
}

QString ReadShortcutSetting(const QString &folder)
{
    return IniFile(ShortcutSettingPath(folder)).ReadString(kSection, kShortcutKey, kDefaultShortcut);
}

std::optional<QString> WriteShortcutSetting(const QString &folder, const QString &keys)
{
    const QString path = ShortcutSettingPath(folder);
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("ShortcutSetting", "cannot make the folder %1").arg(folder);
    QStringList lines;
    const QFileInfo existing(path);
    if (existing.exists()) {
        // Read like every file the program did not write itself: a FIFO
        // or a device there is refused at once, not waited on or read
        // without end, and is left in place.
        if (!existing.isFile())
            return QCoreApplication::translate("ShortcutSetting", "cannot rewrite %1: not a regular file").arg(path);
        const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, IniFile::MaxFileBytes);
        if (!bytes)
            return QCoreApplication::translate("ShortcutSetting", "cannot read %1: unreadable or larger than %2 KiB")
                .arg(path)
                .arg(IniFile::MaxFileBytes / 1024);
        lines = IniFile::DecodeText(QByteArray(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size())))
                    .split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QString &line : lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("ShortcutSetting", "cannot write %1: %2").arg(path, file.errorString());
    file.write((WithShortcut(lines, keys).join(u'\n') + u'\n').toUtf8());
    if (!file.commit())
        return QCoreApplication::translate("ShortcutSetting", "cannot write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

bool ShortcutIsOff(const QString &keys)
{
    const QString text = keys.trimmed();
    return text.isEmpty() || text.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0;
}

} // namespace tavrin
