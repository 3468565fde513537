#pragma once

// A strict reader of Windows bitmap (BMP) files: "BM" file header, a CORE,
// INFO or V2-V5 info header, 1/4/8-bit palettes, 16/24/32-bit pixels with
// or without bit fields, rows bottom-up or top-down. Compressed (RLE,
// JPEG, PNG) bitmaps are refused. Every size is checked against the data.

#include "decoders/Raster.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tavrin {

// The decoded picture, or nothing; `error`, when given, receives the reason.
// A picture of more than `limits.maxPixels` is refused from its header
// (BMP pictures are not scaled).
std::optional<Raster> ReadBmp(const std::uint8_t *data, std::size_t size, QString *error = nullptr,
                              const DecodeLimits &limits = {});

// The largest BMP file read, in bytes.
constexpr std::int64_t MaxBmpFileBytes = std::int64_t(32) * 1024 * 1024;

// The same for a file, read through ReadFileBytes (FileBytes.h); a missing
// or unreadable file fails.
std::optional<Raster> ReadBmpFile(const QString &path, QString *error = nullptr, const DecodeLimits &limits = {});

} // namespace tavrin
