#pragma once

// Pictures whose format is known beforehand (the program's own resources,
// its cache of theme pictures) read and written by Qt's built-in PNG and
// BMP handlers. A plain QImage(path) lets QImageReader tell the format,
// and to do so it loads every image-format plugin installed (GIF, ICO,
// JPEG, SVG with all of Qt SVG): naming the format and turning the
// detection off reads the same picture without them.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tavrin {

// The picture in `path` (a file or a ":/" resource) read as `format`
// ("png", "bmp"); null when it is not a picture of that format.
QImage ReadKnownFormatPicture(const QString &path, const char *format);
// The same from bytes in memory.
QImage DecodeKnownFormatPicture(const QByteArray &bytes, const char *format);
// The picture as PNG bytes; empty for a null picture.
QByteArray EncodePng(const QImage &picture);

} // namespace tavrin
