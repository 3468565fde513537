#include "skins/SkinLoader.h"

#include "decoders/BmpReader.h"
#include "decoders/CursorFile.h"
#include "decoders/IniFile.h"
#include "decoders/JpegDecoder.h"
#include "skins/ColorFromText.h"

#include <algorithm>
#include <utility>

namespace tavrin {

QString SkinFilePath(const QString &skinName, const QString &fileName)
{
    return QStringLiteral("skins/") + skinName + QLatin1Char('/') + fileName;
}

const std::vector<SkinColorStep> &SkinColorSteps()
{
    static const std::vector<SkinColorStep> steps = {
        {u"标题栏字体色", ColorTarget::TitleFont},
        {u"分类栏字体色", ColorTarget::BarFont},
        {u"按钮字体色", ColorTarget::BarButtonFont},
        {u"按钮背景色", ColorTarget::BarXPBackground},
        {u"按钮边框色", ColorTarget::BarXPBorder},
        {u"按下时背景", ColorTarget::BarXPPressed},
        {u"焦点按钮字体色", ColorTarget::BarButtonHighlightFont},
        {u"按钮背景色", ColorTarget::MenuBarColor},
        {u"按钮背景色", ColorTarget::MenuBarToColor},
        {u"按钮字体色", ColorTarget::MenuFontColor},
        {u"按钮边框色", ColorTarget::MenuSelectedBorderColor},
        {u"按钮背景色", ColorTarget::MenuSelectedColor},
        {u"焦点按钮字体色", ColorTarget::MenuSelectedFontColor},
        {u"按钮背景色", ColorTarget::MenuSeparatorColor},
    };
    return steps;
}

const std::vector<SkinPictureStep> &SkinPictureSteps()
{
    static const std::vector<SkinPictureStep> steps = {
        {u"顶边_左.jpg", PictureTarget::TitleLeft, false},
        {u"顶边_中.jpg", PictureTarget::TitleMiddle, true},
        {u"顶边_右.jpg", PictureTarget::TitleRight, true},
        {u"边框_左.jpg", PictureTarget::BorderLeft, true},
        {u"边框_右.jpg", PictureTarget::BorderRight, true},
        {u"底边_左.jpg", PictureTarget::BottomLeft, false},
        {u"底边_中.jpg", PictureTarget::BottomMiddle, true},
        {u"底边_右.jpg", PictureTarget::BottomRight, false},
        {u"背景.jpg", PictureTarget::Background, true},
        {u"关闭over.bmp", PictureTarget::CloseNormal, false},
        {u"关闭on.bmp", PictureTarget::CloseEnter, false},
        {u"关闭down.bmp", PictureTarget::CloseDown, false},
        {u"最小化over.bmp", PictureTarget::MinimizeNormal, false},
        {u"最小化on.bmp", PictureTarget::MinimizeEnter, false},
        {u"最小化down.bmp", PictureTarget::MinimizeDown, false},
        {u"分类栏.bmp", PictureTarget::HeaderBitmap, false},
    };
    return steps;
}

std::optional<Raster> LoadPictureFile(const QString &path, const DecodeLimits &limits)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return std::nullopt;
    const QString extension = path.mid(dot + 1).toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return DecodeJpegFile(path, nullptr, limits);
    if (extension == QLatin1String("bmp"))
        return ReadBmpFile(path, nullptr, limits);
    return std::nullopt;
}

namespace {

// What is left of one skin's pixel budget.
class PixelBudget {
public:
    std::uint64_t Left() const { return left_; }
    void Spend(std::uint64_t pixels) { left_ -= std::min(pixels, left_); }

private:
    std::uint64_t left_ = SkinPixelBudget;
};

// The steps in order; returns at the first one that fails.
void RunLoadingSteps(SkinTargets &targets, const QString &skinName, bool repaintBar)
{
    const IniFile config(SkinFilePath(skinName, QString::fromUtf16(SkinConfigFile)));
    PixelBudget budget;

    std::optional<CursorFile> cursor =
        LoadCursorFile(SkinFilePath(skinName, QString::fromUtf16(SkinCursorFile)), budget.Left());
    if (cursor)
        budget.Spend(CursorPixels(*cursor));
    targets.SetSkinCursor(std::move(cursor));
    targets.SetCursorNumbersToSkinCursor();

    const QString section = QString::fromUtf16(SkinSection);
    for (const SkinColorStep &step : SkinColorSteps()) {
        const QString text = config.ReadString(section, QString::fromUtf16(step.key), QString());
        const std::optional<SkinColor> color = ColorFromText(text);
        if (!color)
            return;
        targets.SetColor(step.target, *color);
    }

    for (const SkinPictureStep &step : SkinPictureSteps()) {
        const DecodeLimits limits{budget.Left(), step.stretched ? StretchedPictureSide : 0};
        std::optional<Raster> picture =
            LoadPictureFile(SkinFilePath(skinName, QString::fromUtf16(step.fileName)), limits);
        if (!picture)
            return;
        budget.Spend(std::uint64_t(picture->width) * std::uint64_t(picture->height));
        targets.SetPicture(step.target, std::move(*picture));
    }

    if (repaintBar)
        targets.RepaintBar();
}

} // namespace

void LoadSkin(SkinTargets &targets, const QString &skinName, bool repaintBar)
{
    try {
        RunLoadingSteps(targets, skinName, repaintBar);
    } catch (...) {
        // A failing step ends the loading quietly; what was set stays set.
    }
}

} // namespace tavrin
