// GLib's headers come before any Qt header: Qt defines "signals" as a
// keyword macro.
#include "apps/GLibHandles.h"

#include "apps/DesktopApplications.h"

#include "apps/ApplicationFolders.h"
#include "bar/DesktopEntry.h"
#include "decoders/FileBytes.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <memory>
#include <utility>

namespace tavrin {

namespace {

const char *const Group = G_KEY_FILE_DESKTOP_GROUP;

using glib::GText;
using glib::GTextList;
using glib::KeyFilePtr;

// Nothing for a missing key.
QString Text(const GText &text)
{
    return text ? QString::fromUtf8(text.get()) : QString();
}

QStringList TextList(const GTextList &list)
{
    QStringList texts;
    for (char **item = list.get(); item != nullptr && *item != nullptr; ++item)
        texts << QString::fromUtf8(*item);
    return texts;
}

bool Flag(GKeyFile *file, const char *key)
{
    return g_key_file_get_boolean(file, Group, key, nullptr) != FALSE;
}

bool ProgramFound(const char *program)
{
    return GText(g_find_program_in_path(program)) != nullptr;
}

// A TryExec program must be found; so must the program an Exec line runs,
// and the line must be one the shell's rules can split.
bool ProgramsThere(GKeyFile *file)
{
    const GText tryExec(g_key_file_get_string(file, Group, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, nullptr));
    if (tryExec && tryExec.get()[0] != '\0' && !ProgramFound(tryExec.get()))
        return false;
    const GText exec(g_key_file_get_string(file, Group, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr));
    if (!exec || exec.get()[0] == '\0')
        return true;
    char **words = nullptr;
    if (!g_shell_parse_argv(exec.get(), nullptr, &words, nullptr))
        return false;
    const GTextList argv(words);
    return ProgramFound(argv.get()[0]);
}

// OnlyShowIn and NotShowIn against the current desktops, the first of them
// that either names deciding.
bool ShownHere(GKeyFile *file, const QStringList &currentDesktops)
{
    const QStringList onlyIn = TextList(
        GTextList(g_key_file_get_string_list(file, Group, G_KEY_FILE_DESKTOP_KEY_ONLY_SHOW_IN, nullptr, nullptr)));
    const QStringList notIn = TextList(
        GTextList(g_key_file_get_string_list(file, Group, G_KEY_FILE_DESKTOP_KEY_NOT_SHOW_IN, nullptr, nullptr)));
    const bool hasOnlyIn = g_key_file_has_key(file, Group, G_KEY_FILE_DESKTOP_KEY_ONLY_SHOW_IN, nullptr) != FALSE;
    for (const QString &desktop : currentDesktops) {
        if (onlyIn.contains(desktop))
            return true;
        if (notIn.contains(desktop))
            return false;
    }
    return !hasOnlyIn;
}

void AddText(QStringList &names, const QString &text)
{
    if (!text.isEmpty() && !names.contains(text))
        names << text;
}

// The untranslated Name and GenericName, the GenericName in the user's
// language, the Keywords and the program the Exec line starts with.
QStringList OtherNames(GKeyFile *file, const QString &name)
{
    QStringList names;
    for (const char *key : {G_KEY_FILE_DESKTOP_KEY_NAME, G_KEY_FILE_DESKTOP_KEY_GENERIC_NAME})
        AddText(names, Text(GText(g_key_file_get_string(file, Group, key, nullptr))));
    AddText(names, Text(GText(g_key_file_get_locale_string(file, Group, G_KEY_FILE_DESKTOP_KEY_GENERIC_NAME, nullptr,
                                                           nullptr))));
    const QStringList keywords =
        TextList(GTextList(g_key_file_get_locale_string_list(file, Group, "Keywords", nullptr, nullptr, nullptr)));
    for (const QString &keyword : keywords)
        AddText(names, keyword);
    QString program = Text(GText(g_key_file_get_string(file, Group, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr)));
    while (program.startsWith(u' '))
        program.remove(0, 1);
    AddText(names, program.left(program.indexOf(u' ')));
    names.removeAll(name);
    return names;
}

} // namespace

std::optional<InstalledApplication> MenuApplication(const QString &path, const QByteArray &text,
                                                    const QStringList &currentDesktops)
{
    const KeyFilePtr file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), text.constData(), gsize(text.size()), G_KEY_FILE_NONE, nullptr))
        return std::nullopt;
    if (Text(GText(g_key_file_get_start_group(file.get()))) != QLatin1String(Group))
        return std::nullopt;
    if (Text(GText(g_key_file_get_string(file.get(), Group, G_KEY_FILE_DESKTOP_KEY_TYPE, nullptr)))
        != QLatin1String(G_KEY_FILE_DESKTOP_TYPE_APPLICATION))
        return std::nullopt;
    if (Flag(file.get(), G_KEY_FILE_DESKTOP_KEY_HIDDEN) || Flag(file.get(), G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY)
        || !ShownHere(file.get(), currentDesktops) || !ProgramsThere(file.get()))
        return std::nullopt;
    const QString name =
        Text(GText(g_key_file_get_locale_string(file.get(), Group, G_KEY_FILE_DESKTOP_KEY_NAME, nullptr, nullptr)));
    if (name.isEmpty())
        return std::nullopt;
    const QString categories =
        Text(GText(g_key_file_get_string(file.get(), Group, G_KEY_FILE_DESKTOP_KEY_CATEGORIES, nullptr)));
    return InstalledApplication{name, path, categories.split(u';', Qt::SkipEmptyParts), OtherNames(file.get(), name)};
}

QStringList CurrentDesktops()
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]+$"));
    QStringList desktops;
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':')) {
        if (valid.match(desktop).hasMatch())
            desktops << desktop;
    }
    return desktops;
}

DesktopApplicationSource::DesktopApplicationSource() : DesktopApplicationSource(ApplicationFolders()) {}

DesktopApplicationSource::DesktopApplicationSource(QStringList folders) : folders_(std::move(folders)) {}

std::vector<InstalledApplication> DesktopApplicationSource::Applications() const
{
    const ApplicationFiles found = FindDesktopFiles(folders_, MaxDesktopEntryBytes);
    for (const SkippedFile &skipped : found.skipped)
        std::fprintf(stderr, "tavrin: %s\n",
                     qPrintable(QCoreApplication::translate("DesktopApplications", "skipped %1: %2")
                                    .arg(skipped.path, skipped.reason)));
    const QStringList desktops = CurrentDesktops();
    std::vector<InstalledApplication> applications;
    for (const DesktopFileRef &file : found.files) {
        // Read through the reader that never waits and never reads past
        // the bound: the file may have been swapped since it was looked at.
        const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file.path, MaxDesktopEntryBytes);
        if (!bytes)
            continue;
        const QByteArray text(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size()));
        if (std::optional<InstalledApplication> application = MenuApplication(file.path, text, desktops))
            applications.push_back(std::move(*application));
    }
    return applications;
}

} // namespace tavrin
