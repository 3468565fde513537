#include "startup/ShortcutSetting.h"
#include "startup/UiLanguage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tavrin;

namespace {

const QStringList kCatalogues{QStringLiteral("en"), QStringLiteral("zh_CN")};

} // namespace

TEST(UiLanguage, TheSettingThenTheLocaleThenLanguageChooseTheCatalogue)
{
    struct Case {
        const char *what;
        LanguageSources sources;
        QString catalogue;
    };
    const Case cases[] = {
        {"no locale at all: the texts as written", {}, ""},
        {"C", {"", "", "", "", "C"}, ""},
        {"C.UTF-8", {"", "", "", "", "C.UTF-8"}, ""},
        {"C.utf8 in LC_ALL", {"", "", "C.utf8", "", "en_US.UTF-8"}, ""},
        {"POSIX", {"", "", "", "", "POSIX"}, ""},
        {"LANGUAGE is ignored under C, as gettext does", {"", "en", "", "", "C.UTF-8"}, ""},
        {"Chinese of China", {"", "", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {"Chinese of Taiwan takes the Chinese catalogue", {"", "", "", "", "zh_TW.UTF-8"}, "zh_CN"},
        {"bare zh", {"", "", "", "", "zh"}, "zh_CN"},
        {"English", {"", "", "", "", "en_US.UTF-8"}, "en"},
        {"British English", {"", "", "", "", "en_GB.UTF-8"}, "en"},
        {"German falls back to English", {"", "", "", "", "de_DE.UTF-8"}, "en"},
        {"with a modifier", {"", "", "", "", "de_DE.UTF-8@euro"}, "en"},
        {"LC_ALL before LC_MESSAGES before LANG", {"", "", "zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, "zh_CN"},
        {"LC_MESSAGES before LANG", {"", "", "", "zh_CN.UTF-8", "en_US.UTF-8"}, "zh_CN"},
        {"LC_MESSAGES=C wins over LANG", {"", "en", "", "C", "zh_CN.UTF-8"}, ""},
        {"LANGUAGE before the locale", {"", "zh_CN:en", "", "", "en_US.UTF-8"}, "zh_CN"},
        {"the first language with a catalogue wins", {"", "fr:de:zh_TW:en", "", "", "de_DE.UTF-8"}, "zh_CN"},
        {"languages without a catalogue leave the locale", {"", "fr:de", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {"empty members of LANGUAGE are skipped", {"", "::en_GB", "", "", "zh_CN.UTF-8"}, "en"},
        {"the setting overrides the locale", {"en", "", "", "", "zh_CN.UTF-8"}, "en"},
        {"the setting overrides C", {"zh_CN", "", "", "", "C.UTF-8"}, "zh_CN"},
        {"the setting overrides LANGUAGE", {"zh", "en", "", "", "en_US.UTF-8"}, "zh_CN"},
        {"the setting as written in a browser", {" zh-CN ", "", "", "", "de_DE.UTF-8"}, "zh_CN"},
        {"a setting without a catalogue counts for nothing", {"fr", "", "", "", "zh_CN.UTF-8"}, "zh_CN"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseCatalogue(c.sources, kCatalogues), c.catalogue) << c.what;
}

TEST(UiLanguage, AnotherLanguageIsOneCatalogueMore)
{
    const QStringList catalogues = kCatalogues + QStringList{QStringLiteral("fr")};
    EXPECT_EQ(ChooseCatalogue({"", "", "", "", "fr_CA.UTF-8"}, catalogues), "fr");
    EXPECT_EQ(ChooseCatalogue({"", "de:fr", "", "", "de_DE.UTF-8"}, catalogues), "fr");
    EXPECT_EQ(ChooseCatalogue({"", "", "", "", "de_DE.UTF-8"}, catalogues), "en");
    EXPECT_EQ(ChooseCatalogue({"", "", "", "", "de_DE.UTF-8"}, QStringList{"zh_CN"}), "");
}

TEST(UiLanguage, TheSettingIsReadFromTavrinIni)
{
    QTemporaryDir folder;
    EXPECT_EQ(ReadLanguageSetting(folder.path()), "");
    QFile file(ShortcutSettingPath(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Tavrin]\nshortcut=Meta+F12\nLanguage = en\n");
    file.close();
    EXPECT_EQ(ReadLanguageSetting(folder.path()), "en");
    EXPECT_EQ(ReadShortcutSetting(folder.path()), "Meta+F12");
}
