// GLib's headers come before any Qt header: Qt defines "signals" as a
// keyword macro.
#include "apps/GLibHandles.h"

#include "find/DesktopNames.h"

#include "bar/DesktopEntry.h"
#include "decoders/FileBytes.h"

#include <memory>

namespace tavrin {

namespace {

const char *const Group = G_KEY_FILE_DESKTOP_GROUP;

using glib::GText;
using glib::GTextList;
using glib::KeyFilePtr;

void AddName(QStringList &names, const char *text)
{
    if (text == nullptr)
        return;
    const QString name = QString::fromUtf8(text).trimmed();
    if (!name.isEmpty() && !names.contains(name))
        names << name;
}

} // namespace

std::optional<QStringList> ParseDesktopNames(const QByteArray &text, const QString &language)
{
    // Every translation is kept: the language asked for need not be the
    // process's own.
    const KeyFilePtr file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), text.constData(), gsize(text.size()), G_KEY_FILE_KEEP_TRANSLATIONS,
                                   nullptr))
        return std::nullopt;
    const GText startGroup(g_key_file_get_start_group(file.get()));
    if (!startGroup || qstrcmp(startGroup.get(), Group) != 0)
        return std::nullopt;

    const QByteArray locale = language.toUtf8();
    const char *const localeOrUser = language.isEmpty() ? nullptr : locale.constData();
    QStringList names;
    for (const char *key : {G_KEY_FILE_DESKTOP_KEY_NAME, G_KEY_FILE_DESKTOP_KEY_GENERIC_NAME})
        AddName(names, GText(g_key_file_get_locale_string(file.get(), Group, key, localeOrUser, nullptr)).get());
    const GTextList keywords(
        g_key_file_get_locale_string_list(file.get(), Group, "Keywords", localeOrUser, nullptr, nullptr));
    for (char **keyword = keywords.get(); keyword != nullptr && *keyword != nullptr; ++keyword)
        AddName(names, *keyword);
    for (const char *key : {G_KEY_FILE_DESKTOP_KEY_NAME, G_KEY_FILE_DESKTOP_KEY_GENERIC_NAME})
        AddName(names, GText(g_key_file_get_string(file.get(), Group, key, nullptr)).get());
    return names;
}

std::optional<QStringList> ReadDesktopNames(const QString &filePath, const QString &language)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(filePath, MaxDesktopEntryBytes);
    if (!bytes)
        return std::nullopt;
    return ParseDesktopNames(QByteArray(reinterpret_cast<const char *>(bytes->data()), qsizetype(bytes->size())),
                             language);
}

} // namespace tavrin
