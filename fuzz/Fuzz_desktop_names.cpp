// The names of a desktop entry file as the find index reads them, and the
// find index over them and over the query: the input is a language, a NUL,
// the query, a NUL and the file's bytes.
#include "FuzzInput.h"

#include "find/DesktopNames.h"
#include "find/FindIndex.h"
#include "find/FoldForFind.h"

#include <set>

using tavrin::FindIndex;
using tavrin::FindItem;
using tavrin::FindMatch;
using tavrin::FindRank;
using tavrin::fuzz::Check;

namespace {

// The text up to the next NUL byte (or the end), the position after it.
QByteArray Field(const QByteArray &bytes, qsizetype &from)
{
    const qsizetype end = bytes.indexOf('\0', from);
    const QByteArray field = bytes.mid(from, end < 0 ? -1 : end - from);
    from = end < 0 ? bytes.size() : end + 1;
    return field;
}

void CheckMatches(const std::vector<FindMatch> &matches, int items)
{
    std::set<int> seen;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        Check(matches[i].item >= 0 && matches[i].item < items, "a match of no item");
        Check(seen.insert(matches[i].item).second, "an item matched twice");
        Check(i == 0 || matches[i - 1].rank <= matches[i].rank, "a worse match before a better one");
    }
}

// Every text of an item finds it exactly, unless it folds to nothing.
void CheckFoundExactly(const FindIndex &index, const QString &text, int item)
{
    const std::vector<FindMatch> matches = index.Find(text);
    CheckMatches(matches, index.Size());
    if (tavrin::FoldForFind(text).isEmpty()) {
        Check(matches.empty(), "a blank query matched");
        return;
    }
    bool found = false;
    for (const FindMatch &match : matches)
        found = found || (match.item == item && match.rank == FindRank::Exact);
    Check(found, "a text does not find its item exactly");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = tavrin::fuzz::InputBytes(data, size);
    qsizetype at = 0;
    const QString language = QString::fromUtf8(Field(bytes, at));
    const QString query = QString::fromUtf8(Field(bytes, at));
    const QByteArray text = bytes.mid(at);

    const std::optional<QStringList> names = tavrin::ParseDesktopNames(text, language);
    if (names) {
        Check(text.contains("[Desktop Entry]"), "names from a text without its group");
        for (qsizetype i = 0; i < names->size(); ++i) {
            const QString &name = names->at(i);
            Check(!name.isEmpty() && name == name.trimmed(), "an empty or untrimmed name");
            Check(names->indexOf(name) == i, "a name twice");
        }
    }

    const FindIndex index({FindItem{query, QString(), names.value_or(QStringList()), QStringLiteral("fuzz.desktop")},
                           FindItem{language, QString(), {}, QString()}});
    CheckFoundExactly(index, query, 0);
    CheckFoundExactly(index, language, 1);
    if (names) {
        for (qsizetype i = 0; i < names->size() && i < 8; ++i)
            CheckFoundExactly(index, names->at(i), 0);
    }
    return 0;
}
