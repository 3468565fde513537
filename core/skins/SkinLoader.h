#pragma once

// Applying a skin directory to the window: the cursor, fourteen colours read
// from config.ini, the nine frame pieces, the six button pictures and the
// header bitmap, in a fixed order. The first step that fails ends the
// loading silently; what was set before it stays set.
//
// One skin's decoded pictures and cursor frames share a budget of
// SkinPixelBudgetBytes. A picture that would not fit in what is left fails
// like a file that does not decode (it is refused from its header, before
// it is decoded); a cursor that would not fit is no cursor, like a damaged
// one. Pictures that are stretched to their place are decoded no larger
// than they are shown, where the format allows (see StretchedPictureSide).

#include "skins/SkinTargets.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrin {

// Path of one file of a skin: "skins/" + name + "/" + file, relative to the
// current directory. The name is used as it is.
QString SkinFilePath(const QString &skinName, const QString &fileName);

struct SkinColorStep {
    const char16_t *key;
    ColorTarget target;
};

struct SkinPictureStep {
    const char16_t *fileName;
    PictureTarget target;
    bool stretched; // drawn stretched to the size of its place
};

// Memory for one skin's decoded pictures and cursor frames, four bytes a
// pixel: many times what a real skin needs (all seven built-in skins take
// under 1 MB), yet small next to the memory of any desktop.
constexpr std::uint64_t SkinPixelBudgetBytes = std::uint64_t(64) * 1024 * 1024;
constexpr std::uint64_t SkinPixelBudget = SkinPixelBudgetBytes / 4;

// A stretched picture is never shown larger than the screen; JPEG pieces
// above this side are decoded scaled down (by 1/2, 1/4 or 1/8) while both
// sides stay at least this long.
constexpr int StretchedPictureSide = 2048;

// Section of config.ini that holds the colours.
inline constexpr char16_t SkinSection[] = u"Tavrin";
inline constexpr char16_t SkinConfigFile[] = u"config.ini";
inline constexpr char16_t SkinCursorFile[] = u"Normal.ani";

// The colour steps and the picture steps, in loading order.
const std::vector<SkinColorStep> &SkinColorSteps();
const std::vector<SkinPictureStep> &SkinPictureSteps();

// Decodes a picture file by its extension: ".jpg" and ".jpeg" as JPEG,
// ".bmp" as BMP (letters in any case); nothing for other names, for files
// that are missing, unreadable, no regular file or too large to read (see
// MaxJpegFileBytes, MaxBmpFileBytes), that do not decode, or whose picture
// is larger than `limits` allow.
std::optional<Raster> LoadPictureFile(const QString &path, const DecodeLimits &limits = {});

// Loads skin `skinName` into `targets`; repaints the bar at the end when
// `repaintBar` is set. Nothing escapes.
void LoadSkin(SkinTargets &targets, const QString &skinName, bool repaintBar);

} // namespace tavrin
