#include "startup/Autostart.h"

#include "bar/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavrin {

namespace {

// Characters that make an Exec argument need quotes.
bool NeedsQuotes(const QString &argument)
{
    if (argument.isEmpty())
        return true;
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (const QChar c : argument) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

// The string escapes of a desktop entry value.
QString EscapeValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        default: escaped += c;
        }
    }
    // Spaces at the ends would be taken for the layout of the line.
    if (escaped.endsWith(u' '))
        escaped.replace(escaped.size() - 1, 1, QStringLiteral("\\s"));
    if (escaped.startsWith(u' '))
        escaped.replace(0, 1, QStringLiteral("\\s"));
    return escaped;
}

} // namespace

QString ExecArgument(const QString &argument)
{
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
    if (!NeedsQuotes(argument))
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

AutostartEntry::AutostartEntry(QString filePath, AutostartCommand command)
    : filePath_(std::move(filePath)), command_(std::move(command))
{
}

QString AutostartEntry::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/tavrin.desktop");
}

bool AutostartEntry::Enabled() const
{
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(filePath_);
    return entry && entry->type == u"Application" && !entry->hidden && entry->autostartEnabled;
}

QString AutostartEntry::Text() const
{
    QStringList exec{ExecArgument(command_.program)};
    for (const QString &argument : command_.arguments)
        exec << ExecArgument(argument);
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Tavrin\n"
                                  "Comment=Start the Tavrin launcher on login\n"
                                  "Icon=tavrin\n");
    text += QStringLiteral("Exec=") + EscapeValue(exec.join(u' ')) + u'\n';
    if (!command_.workingFolder.isEmpty())
        text += QStringLiteral("Path=") + EscapeValue(command_.workingFolder) + u'\n';
    text += QStringLiteral("Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n");
    return text;
}

std::optional<QString> AutostartEntry::SetEnabled(bool on) const
{
    if (!on) {
        QFile file(filePath_);
        if (!QFileInfo::exists(filePath_) && !QFileInfo(filePath_).isSymLink())
            return std::nullopt;
        if (!file.remove())
            return file.errorString();
        return std::nullopt;
    }
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(folder);
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(Text().toUtf8());
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tavrin
