#pragma once

// A colour as skins and the window store it: a signed 32-bit value with red
// in bits 0-7, green in 8-15 and blue in 16-23. Negative values name a
// system colour by their low byte; clNone and clDefault are markers.

#include <cstdint>

namespace tavrin {

using SkinColor = std::int32_t;

constexpr SkinColor RgbColor(int red, int green, int blue)
{
    return static_cast<SkinColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

constexpr SkinColor SystemColor(int index)
{
    return static_cast<SkinColor>(0xFF000000u | static_cast<std::uint32_t>(index & 0xFF));
}

constexpr SkinColor clBtnFace = SystemColor(15);
constexpr SkinColor clWindowText = SystemColor(8);
constexpr SkinColor clWindow = SystemColor(5);
constexpr SkinColor clHighlightText = SystemColor(14);
constexpr SkinColor clBtnShadow = SystemColor(16);
constexpr SkinColor clWhite = 0x00FFFFFF;
constexpr SkinColor clBlack = 0x00000000;
constexpr SkinColor clGray = 0x00808080;
constexpr SkinColor clMaroon = 0x00000080;
constexpr SkinColor clNone = 0x1FFFFFFF;
constexpr SkinColor clDefault = 0x20000000;

} // namespace tavrin
