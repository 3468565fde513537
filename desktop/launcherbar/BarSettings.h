#pragma once

// The look of the launcher bar: sizes, margins and the colours a skin can
// replace. Colours are SkinColor values; the bar turns them into display
// colours when it paints.

#include "skins/SkinColor.h"

namespace tavrin {

// Margins between the bar's edges and its headers, and between headers.
struct BarBorder {
    int Left = 5;
    int Top = 5;
    int Right = 5;
    int Bottom = 5;
    int Separator = 5;
};

struct BarFontSpec {
    SkinColor Color = clWindowText;
};

// Fill and frame of the entry under the pointer, fill of a pressed entry.
struct BarHoverColors {
    SkinColor Background = 16773086;
    SkinColor BorderColor = 16243629;
    SkinColor PressedBackground = 16773086;
};

// The small round button on each header that shows whether it is open.
struct BarStatusButton {
    SkinColor ArrowColor = 16775639;
    SkinColor Background = clWhite;
    SkinColor BorderColor = 15373153;
};

// Background of a header at rest; the bitmap itself lives in the bar.
// Without a bitmap the header is filled with Color.
struct BarHeaderLook {
    SkinColor Color = 13393454;
};

struct BarSettings {
    int Height = 22;        // of a header
    int SmallHeight = 30;   // of an entry row
    int PicLabDistance = 1; // between an entry's picture and its caption
    BarHeaderLook ButtonUp;
    BarFontSpec Font{clWindow};              // header captions
    BarFontSpec HighlightFont{clWindowText}; // header caption under the pointer
    BarFontSpec ButtonFont{clWindowText};    // entry captions
    BarFontSpec ButtonHighlightFont{clWindowText};
    BarHoverColors XPColors;
    BarStatusButton StatusButton;
    SkinColor DropMarkColor = clHighlightText; // where a drop would land
};

// The body of a header: solid grey, or nothing painted so that whatever
// lies beneath the bar shows through.
enum class BarBackgroundStyle { btSolid, btTransparent };

constexpr SkinColor HeaderSolidBodyColor = clGray;

} // namespace tavrin
