#include "skins/SkinCatalogue.h"

#include "store/Database.h"
#include "store/Statements.h"

#include <QFileInfo>

namespace tavrin {

const std::array<SkinEntry, 7> &SkinCatalogue()
{
    static const std::array<SkinEntry, 7> catalogue = {{
        {"skinAction1", QStringLiteral(QT_TRANSLATE_NOOP("SkinCatalogue", "春草绿"))},
        {"skinAction2", QStringLiteral(QT_TRANSLATE_NOOP("SkinCatalogue", "动感兰"))},
        {"skinAction3", QStringLiteral(QT_TRANSLATE_NOOP("SkinCatalogue", "复古灰"))},
        {"skinAction4", QStringLiteral(QT_TRANSLATE_NOOP("SkinCatalogue", "古典青"))},
        {"skinAction5", QStringLiteral(QT_TRANSLATE_NOOP("SkinCatalogue", "冷艳紫"))},
        {"skinAction6", QStringLiteral(QT_TRANSLATE_NOOP("SkinCatalogue", "落日黄"))},
        {"skinAction7", QStringLiteral(QT_TRANSLATE_NOOP("SkinCatalogue", "玫瑰红"))},
    }};
    return catalogue;
}

std::optional<std::size_t> FindSkin(const QString &name)
{
    const auto &catalogue = SkinCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].name == name)
            return i;
    }
    return std::nullopt;
}

bool SkinsDirectoryExists()
{
    return QFileInfo(QStringLiteral("skins")).isDir();
}

void InitSkins(SkinMenuWindow &window, const QString &currentSkinName)
{
    try {
        if (!SkinsDirectoryExists())
            return;
        window.EnableSkinSubmenu();
        if (const std::optional<std::size_t> index = FindSkin(currentSkinName))
            window.CheckSkinItem(*index);
        window.ApplySkin(currentSkinName, false);
    } catch (...) {
        // The skin step never stops the start-up.
    }
}

void ChooseSkin(SkinMenuWindow &window, Database &store, QString &currentSkinName, const QString &caption)
{
    currentSkinName = caption;
    if (const std::optional<std::size_t> index = FindSkin(caption))
        window.CheckSkinItem(*index);
    store.Execute(sql::SaveSkin, {currentSkinName});
    window.ApplySkin(currentSkinName, true);
}

} // namespace tavrin
