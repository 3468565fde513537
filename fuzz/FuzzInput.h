#pragma once

// Helpers the fuzz targets share: the input as text, cut into fields at NUL
// bytes so that seed files stay plain text, and a failed property.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tavrin::fuzz {

inline QByteArray InputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input cut at NUL bytes into exactly count UTF-8 texts: missing fields
// are empty, and the last one takes the rest (NUL bytes included).
inline QStringList InputFields(const std::uint8_t *data, std::size_t size, int count)
{
    QStringList fields;
    const QByteArray bytes = InputBytes(data, size);
    qsizetype start = 0;
    for (int field = 0; field < count; ++field) {
        const qsizetype end = field + 1 < count ? bytes.indexOf('\0', start) : -1;
        if (start > bytes.size()) {
            fields.append(QString());
        } else if (end < 0) {
            fields.append(QString::fromUtf8(bytes.mid(start)));
            start = bytes.size() + 1;
        } else {
            fields.append(QString::fromUtf8(bytes.mid(start, end - start)));
            start = end + 1;
        }
    }
    return fields;
}

// A property that must hold for every input did not: report it and stop, so
// that libFuzzer keeps the input as a crash.
[[noreturn]] inline void PropertyFailed(const char *what)
{
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

inline void Check(bool holds, const char *what)
{
    if (!holds)
        PropertyFailed(what);
}

} // namespace tavrin::fuzz
