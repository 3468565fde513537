#pragma once

// JPEG pictures decoded with libjpeg. Errors never leave the decoder as a
// jump or an exit: a missing file, an unreadable header and a corrupt or
// truncated body all come back as "no picture", and libjpeg's messages are
// kept off stderr. Colour, grayscale and CMYK/YCCK pictures are decoded.

#include "decoders/Raster.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tavrin {

// The decoded picture, or nothing; `error`, when given, receives the reason.
// A picture larger than `limits` allow (after any scaling they permit) is
// refused from its header, before it is decoded.
std::optional<Raster> DecodeJpeg(const std::uint8_t *data, std::size_t size, QString *error = nullptr,
                                 const DecodeLimits &limits = {});

// The largest JPEG file read, in bytes.
constexpr std::int64_t MaxJpegFileBytes = std::int64_t(32) * 1024 * 1024;

// The same for a file, read through ReadFileBytes (FileBytes.h).
std::optional<Raster> DecodeJpegFile(const QString &path, QString *error = nullptr, const DecodeLimits &limits = {});

} // namespace tavrin
