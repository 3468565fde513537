// The entry hint ("target|parameters") and the separator split under it.
// Input: the text, a NUL byte, then the separator.
#include "FuzzInput.h"

#include "bar/EntryHint.h"
#include "bar/SplitBySeparator.h"

#include <stdexcept>

using tavrin::fuzz::Check;

namespace {

void CheckSplit(const QString &text, const QString &separator)
{
    const QStringList pieces = tavrin::SplitBySeparator(text, separator);
    if (text.isEmpty()) {
        Check(pieces.isEmpty(), "an empty text gave pieces");
        return;
    }
    Check(!pieces.isEmpty(), "a text gave no pieces");
    Check(pieces.join(separator) == text, "the pieces do not join back");
    if (separator.isEmpty())
        Check(pieces == QStringList{text}, "an empty separator matched");
    // With a single unit no partial match can fail, so Qt's split agrees.
    if (separator.size() == 1)
        Check(pieces == text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive), "differs from QString::split");
}

void CheckHint(const QString &hint)
{
    const std::optional<tavrin::EntryHintParts> parts = tavrin::ReadEntryHint(hint);
    const qsizetype bar = hint.indexOf(tavrin::EntryHintSeparator);
    Check(parts.has_value() == (bar >= 0), "hint read without its separator");
    Check(tavrin::EntryTarget(hint) == hint.section(tavrin::EntryHintSeparator, 0, 0), "wrong target piece");
    bool threw = false;
    QString parameters;
    try {
        parameters = tavrin::EntryParameters(hint);
    } catch (const std::out_of_range &) {
        threw = true;
    }
    Check(threw == !parts, "parameters and hint disagree on the separator");
    if (!parts)
        return;
    Check(parts->target == hint.left(bar), "wrong target");
    Check(parts->parameters == hint.section(tavrin::EntryHintSeparator, 1, 1), "wrong parameters");
    Check(parameters == parts->parameters, "EntryParameters differs from ReadEntryHint");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList fields = tavrin::fuzz::InputFields(data, size, 2);
    const QString &text = fields[0];
    const QString &separator = fields[1];
    CheckSplit(text, separator);
    CheckSplit(text, tavrin::EntryHintSeparator);
    CheckHint(text);

    // A target and parameters without "|" read back as they were composed.
    QString target = text;
    QString given = separator;
    target.remove(tavrin::EntryHintSeparator);
    given.remove(tavrin::EntryHintSeparator);
    const std::optional<tavrin::EntryHintParts> back = tavrin::ReadEntryHint(tavrin::ComposeEntryHint(target, given));
    Check(back && back->target == target && back->parameters == given, "composed hint does not read back");
    return 0;
}
