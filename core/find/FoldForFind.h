#pragma once

// The form in which the find index compares texts and queries: a query
// typed in any case, with or without accents, in full-width letters, finds
// the text it stands for.

#include <QString>

#include <vector>

namespace tavrin {

// The text case-folded, accents and other non-spacing marks removed, with
// compatibility forms replaced by their plain ones (full-width "Ｑ" and the
// ligature "ﬁ" read "q" and "fi", the ideographic space a space), each
// code point on its own: the fold of a text is its code points' folds in
// turn. Chinese characters stay as they are. Control characters, line
// breaks and lone surrogates count as spaces; format characters (the
// zero-width joiners, the soft hyphen) vanish. Runs of spaces become one,
// and the text loses its spaces at either end.
QString FoldForFind(const QString &text);

// The same, and for each UTF-16 unit of the folded text the position in
// `text` of the code point it comes from.
QString FoldForFind(const QString &text, std::vector<qsizetype> &origins);

// Whether the code point is a CJK unified ideograph (U+3400–U+4DBF,
// U+4E00–U+9FFF and the supplementary planes' ideographs, U+20000–U+3FFFF).
// The compatibility ideographs (U+F900–U+FAFF, U+2F800–U+2FA1F) are none:
// they fold into these.
bool IsHanIdeograph(char32_t codePoint);

} // namespace tavrin
