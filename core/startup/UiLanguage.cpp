#include "startup/UiLanguage.h"

#include "decoders/IniFile.h"
#include "startup/ShortcutSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace tavrin {

namespace {

const QString kCataloguePrefix = QStringLiteral("tavrin_");
const QString kCatalogueFolder = QStringLiteral(":/i18n");

// "de_DE.UTF-8@euro" -> "de_DE"; "zh-CN" -> "zh_CN"
QString BareName(const QString &name)
{
    QString bare = name.trimmed();
    for (qsizetype i = 0; i < bare.size(); ++i) {
        if (bare.at(i) == u'.' || bare.at(i) == u'@') {
            bare.truncate(i);
            break;
        }
    }
    bare.replace(u'-', u'_');
    return bare;
}

QString LanguagePart(const QString &bareName)
{
    return bareName.section(u'_', 0, 0);
}

QString MatchCatalogue(const QString &name, const QStringList &catalogues)
{
    const QString bare = BareName(name);
    if (bare.isEmpty())
        return {};
    for (const QString &catalogue : catalogues) {
        if (catalogue.compare(bare, Qt::CaseInsensitive) == 0)
            return catalogue;
    }
    for (const QString &catalogue : catalogues) {
        if (LanguagePart(catalogue).compare(LanguagePart(bare), Qt::CaseInsensitive) == 0)
            return catalogue;
    }
    return {};
}

bool IsPlainLocale(const QString &locale)
{
    const QString bare = BareName(locale);
    return bare.isEmpty() || bare == u"C" || bare == u"POSIX";
}

} // namespace

QString ChooseCatalogue(const LanguageSources &sources, const QStringList &catalogues)
{
    if (const QString chosen = MatchCatalogue(sources.setting, catalogues); !chosen.isEmpty())
        return chosen;
    QString locale = sources.lcAll;
    if (locale.isEmpty())
        locale = sources.lcMessages;
    if (locale.isEmpty())
        locale = sources.lang;
    if (IsPlainLocale(locale))
        return {};
    for (const QString &language : sources.language.split(u':', Qt::SkipEmptyParts)) {
        if (const QString chosen = MatchCatalogue(language, catalogues); !chosen.isEmpty())
            return chosen;
    }
    if (const QString chosen = MatchCatalogue(locale, catalogues); !chosen.isEmpty())
        return chosen;
    return catalogues.contains(kEnglishCatalogue) ? kEnglishCatalogue : QString();
}

QString ReadLanguageSetting(const QString &folder)
{
    return IniFile(ShortcutSettingPath(folder)).ReadString(QStringLiteral("Tavrin"), QStringLiteral("language"), {});
}

LanguageSources LanguageSourcesOf(const QString &folder)
{
    return LanguageSources{ReadLanguageSetting(folder), qEnvironmentVariable("LANGUAGE"),
                           qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                           qEnvironmentVariable("LANG")};
}

QStringList AvailableCatalogues()
{
    // Matched by hand: a name filter would bring Qt's regular expression
    // engine (and its pages) into every start.
    QStringList names;
    const QString suffix = QStringLiteral(".qm");
    const QStringList files = QDir(kCatalogueFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.size() > kCataloguePrefix.size() + suffix.size() && file.startsWith(kCataloguePrefix)
            && file.endsWith(suffix))
            names << file.mid(kCataloguePrefix.size()).chopped(suffix.size());
    }
    return names;
}

bool UseCatalogue(const QString &name)
{
    static std::unique_ptr<QTranslator> current;
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    if (name.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(kCataloguePrefix + name, kCatalogueFolder)
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    current = std::move(translator);
    return true;
}

} // namespace tavrin
