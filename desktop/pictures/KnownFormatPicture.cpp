#include "pictures/KnownFormatPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace tavrin {

namespace {

QImage Read(QImageReader &reader)
{
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage ReadKnownFormatPicture(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    return Read(reader);
}

QImage DecodeKnownFormatPicture(const QByteArray &bytes, const char *format)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, format);
    return Read(reader);
}

QByteArray EncodePng(const QImage &picture)
{
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return QByteArray();
    return bytes;
}

} // namespace tavrin
