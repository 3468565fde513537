#pragma once

// The one way the launcher reads a file it did not write itself (desktop
// entries, skin pictures, config.ini, cursors, icon pictures). The file is
// opened without blocking and without becoming a controlling terminal, is
// checked to be a regular file on the opened descriptor, and is read only
// up to a cap the caller states. FIFOs, devices, sockets and directories,
// also behind a symbolic link, read as unreadable, exactly like a missing
// file, so a hostile path can neither hang the launcher nor make it read
// without end. Paths starting with ":" are Qt resources compiled into the
// program and are read through QFile under the same caps.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrin {

// The file's bytes, or nothing when it cannot be opened or read, is not a
// regular file, or is larger than maxBytes.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const QString &path, std::int64_t maxBytes);

// At most the first maxBytes bytes of a regular file of any size (all of a
// shorter one), or nothing when it cannot be opened or is not a regular
// file. For telling a file's type by its first bytes.
std::optional<std::vector<std::uint8_t>> ReadFileHead(const QString &path, std::int64_t maxBytes);

} // namespace tavrin
