// GLib's headers come before any Qt header: Qt defines "signals" as a
// keyword macro.
#include <glib.h>

#include "apps/DesktopFileName.h"

#include "bar/DesktopEntry.h"
#include "decoders/FileBytes.h"

#include <memory>

namespace tavrin {

namespace {

struct KeyFileDeleter {
    void operator()(GKeyFile *file) const { g_key_file_free(file); }
};

} // namespace

QString DesktopFileName(const QString &path)
{
    // Read through the capped, non-blocking reader; GLib only parses.
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, MaxDesktopEntryBytes);
    if (!bytes)
        return QString();
    const std::unique_ptr<GKeyFile, KeyFileDeleter> file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), reinterpret_cast<const char *>(bytes->data()), bytes->size(),
                                   G_KEY_FILE_NONE, nullptr))
        return QString();
    char *name = g_key_file_get_locale_string(file.get(), "Desktop Entry", "Name", nullptr, nullptr);
    const QString result = QString::fromUtf8(name);
    g_free(name);
    return result;
}

} // namespace tavrin
