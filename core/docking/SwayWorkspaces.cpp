#include "docking/SwayWorkspaces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cstring>

namespace tavrin {

namespace {

constexpr char Magic[] = "i3-ipc";
constexpr int MagicSize = 6;

void AppendWord(QByteArray &bytes, std::uint32_t word)
{
    char raw[sizeof word];
    std::memcpy(raw, &word, sizeof word);
    bytes.append(raw, sizeof word);
}

// The header's bytes in a buffer of their own: the words are read from
// that (never past a QByteArray's end, which the compiler cannot rule out
// across the size check).
using HeaderBytes = std::array<char, SwayIpcHeaderSize>;

std::uint32_t WordAt(const HeaderBytes &bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// A JSON number that is a whole int; JSON gives doubles.
std::optional<int> WholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= -1e9 && number <= 1e9) || number != static_cast<double>(static_cast<int>(number)))
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

QByteArray SwayIpcRequest(std::uint32_t type)
{
    QByteArray message(Magic, MagicSize);
    AppendWord(message, 0);
    AppendWord(message, type);
    return message;
}

std::optional<std::uint32_t> SwayIpcReplyLength(const QByteArray &header, std::uint32_t type)
{
    if (header.size() < SwayIpcHeaderSize)
        return std::nullopt;
    HeaderBytes bytes{};
    std::copy_n(header.cbegin(), SwayIpcHeaderSize, bytes.begin());
    if (std::memcmp(bytes.data(), Magic, MagicSize) != 0)
        return std::nullopt;
    const std::uint32_t length = WordAt(bytes, MagicSize);
    if (WordAt(bytes, MagicSize + 4) != type || length > SwayIpcMaxPayload)
        return std::nullopt;
    return length;
}

std::optional<QRect> VisibleWorkspaceArea(const QByteArray &payload, const QString &output)
{
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    if (!document.isArray())
        return std::nullopt;
    const QJsonArray workspaces = document.array();
    for (const QJsonValue &value : workspaces) {
        const QJsonObject workspace = value.toObject();
        if (workspace.value(QLatin1String("output")).toString() != output
            || !workspace.value(QLatin1String("visible")).toBool())
            continue;
        const QJsonObject rect = workspace.value(QLatin1String("rect")).toObject();
        const std::optional<int> x = WholeNumber(rect.value(QLatin1String("x")));
        const std::optional<int> y = WholeNumber(rect.value(QLatin1String("y")));
        const std::optional<int> width = WholeNumber(rect.value(QLatin1String("width")));
        const std::optional<int> height = WholeNumber(rect.value(QLatin1String("height")));
        if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
            return std::nullopt;
        return QRect(*x, *y, *width, *height);
    }
    return std::nullopt;
}

} // namespace tavrin
