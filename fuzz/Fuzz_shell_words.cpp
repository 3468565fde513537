// The splitting of entry parameters and Exec lines into arguments.
#include "FuzzInput.h"

#include "bar/ShellWords.h"

using tavrin::fuzz::Check;

namespace {

// Every word in single quotes, so that nothing inside is special.
QString QuoteForShell(const QStringList &words)
{
    QStringList quoted;
    for (QString word : words)
        quoted.append(u'\'' + word.replace(u'\'', QStringLiteral("'\\''")) + u'\'');
    return quoted.join(u' ');
}

bool HasQuoting(const QString &text)
{
    return text.contains(u'\'') || text.contains(u'"') || text.contains(u'\\');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(tavrin::fuzz::InputBytes(data, size));
    const QStringList words = tavrin::SplitShellWords(text);

    // Splitting only removes: every unit of a word comes from its own unit of the text.
    qsizetype total = 0;
    for (const QString &word : words)
        total += word.size();
    Check(total <= text.size(), "words longer than the text");

    // Quoting the words and splitting again gives the same words.
    Check(tavrin::SplitShellWords(QuoteForShell(words)) == words, "quoted words do not split back");

    // Without quotes and backslashes the blanks alone separate the words.
    if (!HasQuoting(text)) {
        QString spaced = text;
        spaced.replace(u'\t', u' ').replace(u'\n', u' ');
        Check(words == spaced.split(u' ', Qt::SkipEmptyParts), "plain text split differently");
    }
    return 0;
}
