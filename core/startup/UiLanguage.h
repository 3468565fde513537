#pragma once

// Which catalogue of texts the program speaks. The interface's texts are
// written in Chinese and the command line's in English; a catalogue holds
// both for one language (tavrin_<name>.qm among the program's resources:
// "zh_CN" gives the command line in Chinese, "en" the interface in
// English). Without a catalogue every text shows as written.
//
// The choice, first match wins:
//   1. "language=" in section [Tavrin] of tavrin.ini, when it names a
//      catalogue;
//   2. a locale of "C" or "POSIX" (with or without a codeset), or none at
//      all: no catalogue, as today; LANGUAGE is then ignored, as gettext
//      does;
//   3. each language of LANGUAGE (a colon-separated list), in order;
//   4. the locale itself (LC_ALL, else LC_MESSAGES, else LANG);
//   5. English.
// A name matches a catalogue of the same name ("zh_CN", "en"), else one of
// the same language ("zh_TW" and "zh" take "zh_CN", "en_GB" takes "en");
// codeset and modifier ("de_DE.UTF-8@euro") do not count, and "-" counts
// as "_". Stored data (table, column, category, entry and skin names,
// settings, file names) is never translated.

#include <QString>
#include <QStringList>

namespace tavrin {

struct LanguageSources {
    QString setting;    // language= of tavrin.ini
    QString language;   // $LANGUAGE
    QString lcAll;      // $LC_ALL
    QString lcMessages; // $LC_MESSAGES
    QString lang;       // $LANG
};

inline const QString kEnglishCatalogue = QStringLiteral("en");

// The catalogue to load, one of `catalogues`; empty for none (the texts as
// written). English when nothing else matches, if it is among them.
QString ChooseCatalogue(const LanguageSources &sources, const QStringList &catalogues);

// The environment's part of the sources, and the setting of the launcher's
// folder.
LanguageSources LanguageSourcesOf(const QString &folder);

// The value of language= in folder/tavrin.ini, empty without one.
QString ReadLanguageSetting(const QString &folder);

// The names of the catalogues among the program's resources.
QStringList AvailableCatalogues();

// Loads the catalogue into the running application (which must exist), in
// place of one loaded before; an empty name or one that cannot be loaded
// leaves the texts as written. Whether a catalogue is in use.
bool UseCatalogue(const QString &name);

} // namespace tavrin
