#include "launch/StartupMessage.h"

#include <algorithm>

namespace tavrin {

namespace {

bool NeedsQuotes(const QString &value)
{
    if (value.isEmpty())
        return true;
    return std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSpace() || c == u'"' || c == u'\\'; });
}

QString WithoutZeros(QString text)
{
    text.remove(QChar(u'\0'));
    return text;
}

// A host or program name as a part of an id: one word, no quoting needed.
QString IdPart(const QString &text)
{
    QString part = text;
    for (QChar &c : part) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'/' || c == u'"' || c == u'\\')
            c = u'_';
    }
    return part;
}

} // namespace

QString StartupMessage::Value(const QString &key) const
{
    for (const auto &[name, value] : fields) {
        if (name == key)
            return value;
    }
    return {};
}

QString QuoteStartupValue(const QString &value)
{
    if (!NeedsQuotes(value))
        return value;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

QByteArray StartupMessageText(const StartupMessage &message)
{
    QString text = WithoutZeros(message.kind) + u':';
    for (const auto &[key, value] : message.fields) {
        const QString cleanValue = WithoutZeros(value);
        if (cleanValue.isEmpty())
            continue;
        text += u' ' + WithoutZeros(key) + u'=' + QuoteStartupValue(cleanValue);
    }
    return text.toUtf8();
}

std::optional<StartupMessage> ParseStartupMessage(const QByteArray &bytes)
{
    // A message ends at its zero byte.
    const qsizetype zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    StartupMessage message;
    message.kind = text.left(colon);
    if (std::any_of(message.kind.begin(), message.kind.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;

    qsizetype i = colon + 1;
    const qsizetype end = text.size();
    while (i < end) {
        while (i < end && text[i].isSpace())
            ++i;
        if (i >= end)
            break;
        // One word: quotes open and close, a backslash takes the next
        // character as it is, an unquoted space ends the word.
        QString word;
        qsizetype equals = -1;
        bool quoted = false;
        for (; i < end && (quoted || !text[i].isSpace()); ++i) {
            const QChar c = text[i];
            if (c == u'\\' && i + 1 < end) {
                word += text[++i];
            } else if (c == u'"') {
                quoted = !quoted;
            } else {
                if (c == u'=' && equals < 0 && !quoted)
                    equals = word.size();
                word += c;
            }
        }
        if (equals > 0)
            message.fields.emplace_back(word.left(equals), word.mid(equals + 1));
    }
    return message;
}

std::vector<StartupChunk> StartupMessageChunks(const QByteArray &text)
{
    const qsizetype bytes = text.size() + 1; // with the zero byte
    std::vector<StartupChunk> chunks(std::size_t((bytes + StartupChunkBytes - 1) / StartupChunkBytes));
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        chunks[c].fill('\0');
        const qsizetype from = qsizetype(c) * StartupChunkBytes;
        const qsizetype count = std::clamp<qsizetype>(text.size() - from, 0, StartupChunkBytes);
        std::copy_n(text.constData() + from, count, chunks[c].begin());
    }
    return chunks;
}

std::optional<QByteArray> StartupMessageAssembler::Add(std::uint32_t window, bool begin, const StartupChunk &piece)
{
    auto found = partial_.find(window);
    if (begin)
        found = partial_.insert_or_assign(window, QByteArray()).first;
    else if (found == partial_.end())
        return std::nullopt;

    const auto zero = std::find(piece.begin(), piece.end(), '\0');
    QByteArray &text = found->second;
    text.append(piece.data(), qsizetype(zero - piece.begin()));
    if (text.size() > MaxTextBytes) {
        partial_.erase(found);
        return std::nullopt;
    }
    if (zero == piece.end())
        return std::nullopt;
    QByteArray whole = std::move(text);
    partial_.erase(found);
    return whole;
}

QString MakeStartupId(const QString &launcher, std::int64_t pid, const QString &host, const QString &program,
                      std::uint32_t counter, std::uint32_t timestamp)
{
    // One arg() call: a "%1" in a name is not taken for a place to fill.
    return QStringLiteral("%1-%2-%3-%4-%5_TIME%6")
        .arg(IdPart(launcher), QString::number(pid), IdPart(host), IdPart(program), QString::number(counter),
             QString::number(timestamp));
}

} // namespace tavrin
