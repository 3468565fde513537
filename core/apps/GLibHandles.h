#pragma once
// Owners of what GLib's key file reader hands out, freed the way GLib
// says: the key file, a string, a string list. Include <glib.h> before
// any Qt header (Qt defines "signals" as a keyword macro).

#include <glib.h>

#include <memory>

namespace tavrin::glib {

struct KeyFileDeleter {
    void operator()(GKeyFile *file) const { g_key_file_free(file); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileDeleter>;

struct GFreeDeleter {
    void operator()(void *memory) const { g_free(memory); }
};
using GText = std::unique_ptr<char, GFreeDeleter>;

struct StrvDeleter {
    void operator()(char **list) const { g_strfreev(list); }
};
using GTextList = std::unique_ptr<char *, StrvDeleter>;

} // namespace tavrin::glib
