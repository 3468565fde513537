#include "find/FoldForFind.h"

namespace tavrin {

namespace {

bool IsDroppedMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// Appends the fold of one code point (no spaces collapsed yet).
void AppendFolded(char32_t codePoint, QString &folded)
{
    if (codePoint < 0x80) {
        if (codePoint < 0x20 || codePoint == 0x7F)
            folded += u' ';
        else if (codePoint >= u'A' && codePoint <= u'Z')
            folded += QChar(char16_t(codePoint - u'A' + u'a'));
        else
            folded += QChar(char16_t(codePoint));
        return;
    }
    if (IsHanIdeograph(codePoint)) {
        folded += QString::fromUcs4(&codePoint, 1);
        return;
    }
    if (QChar::isSurrogate(codePoint)) {
        folded += u' '; // a lone one: no text
        return;
    }
    const QChar::Category category = QChar::category(codePoint);
    if (category == QChar::Other_Control || category == QChar::Separator_Space || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph) {
        folded += u' ';
        return;
    }
    if (category == QChar::Other_Format || IsDroppedMark(category))
        return;
    const QString decomposed = QString::fromUcs4(&codePoint, 1).normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t part = decomposed[i].unicode();
        if (QChar::isHighSurrogate(part) && i + 1 < decomposed.size() && decomposed[i + 1].isLowSurrogate()) {
            part = QChar::surrogateToUcs4(decomposed[i], decomposed[i + 1]);
            ++i;
        }
        const QChar::Category partCategory = QChar::category(part);
        if (IsDroppedMark(partCategory) || partCategory == QChar::Other_Format)
            continue;
        if (partCategory == QChar::Other_Control || partCategory == QChar::Separator_Space)
            plain += u' ';
        else
            plain += QString::fromUcs4(&part, 1);
    }
    // Composed again so that a Hangul syllable, which the decomposition
    // split into its letters, stays one character.
    folded += plain.toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString Fold(const QString &text, std::vector<qsizetype> *origins)
{
    QString folded;
    folded.reserve(text.size());
    if (origins)
        origins->clear();
    QString piece;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            i += 2;
        } else {
            i += 1;
        }
        piece.clear();
        AppendFolded(codePoint, piece);
        for (QChar unit : piece) {
            if (unit == u' ' && (folded.isEmpty() || folded.back() == u' '))
                continue;
            folded += unit;
            if (origins)
                origins->push_back(start);
        }
    }
    if (!folded.isEmpty() && folded.back() == u' ') {
        folded.chop(1);
        if (origins)
            origins->pop_back();
    }
    return folded;
}

} // namespace

QString FoldForFind(const QString &text)
{
    return Fold(text, nullptr);
}

QString FoldForFind(const QString &text, std::vector<qsizetype> &origins)
{
    return Fold(text, &origins);
}

bool IsHanIdeograph(char32_t codePoint)
{
    // U+2F800–U+2FA1F are compatibility ideographs again.
    return (codePoint >= 0x3400 && codePoint <= 0x4DBF) || (codePoint >= 0x4E00 && codePoint <= 0x9FFF)
           || (codePoint >= 0x20000 && codePoint <= 0x3FFFF && !(codePoint >= 0x2F800 && codePoint <= 0x2FA1F));
}

} // namespace tavrin
