#include "bar/TargetPath.h"

namespace tavrin {

QString PathFromDirectory(const QString &path, const QString &directory)
{
    if (path.startsWith(u'/'))
        return path;
    return directory.endsWith(u'/') ? directory + path : directory + u'/' + path;
}

// A letter, then at least one more letter, digit, "+", "." or "-", then
// a colon: so "C:" is no scheme. Written out rather than as a regular
// expression, which would bring Qt's regular expression engine (and its
// pages) into every start, where the entries in view are looked at.
bool HasUrlScheme(const QString &text)
{
    const auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (text.isEmpty() || !isLetter(text.front()))
        return false;
    qsizetype i = 1;
    while (i < text.size()
           && (isLetter(text[i]) || (text[i] >= u'0' && text[i] <= u'9') || text[i] == u'+' || text[i] == u'.'
               || text[i] == u'-'))
        ++i;
    return i >= 2 && i < text.size() && text[i] == u':';
}

} // namespace tavrin
