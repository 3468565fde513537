#pragma once

// What loading a skin changes in the window. The window implements this;
// the loader (SkinLoader.h) decides the order and stops at the first
// failure, so a setter is only called with a value that is ready to use.

#include "decoders/CursorFile.h"
#include "decoders/Raster.h"
#include "skins/SkinColor.h"

#include <optional>

namespace tavrin {

enum class ColorTarget {
    TitleFont,               // the title text
    BarFont,                 // bar Font.Color: category header captions
    BarButtonFont,           // bar ButtonFont.Color: entry captions
    BarXPBackground,         // bar XPColors.Background: fill of the highlighted entry
    BarXPBorder,             // bar XPColors.BorderColor: frame of the highlighted entry
    BarXPPressed,            // bar XPColors.PressedBackground: fill of a pressed entry
    BarButtonHighlightFont,  // bar ButtonHighlightFont.Color: highlighted entry caption
    MenuBarColor,            // context menu BarColor: top of the band down the menu's left
    MenuBarToColor,          // context menu BarToColor: bottom of that band
    MenuFontColor,           // context menu FontColor: text of the enabled items
    MenuSelectedBorderColor, // context menu SelectedBorderColor: frame of the highlighted item
    MenuSelectedColor,       // context menu SelectedColor: fill of the highlighted item
    MenuSelectedFontColor,   // context menu SelectedFontColor: text of the highlighted item
    MenuSeparatorColor,      // context menu SeparatorColor: separator lines
};

enum class PictureTarget {
    TitleLeft,      // title strip: left piece, drawn as it is
    TitleMiddle,    // title strip: middle, stretched
    TitleRight,     // title strip: behind the two buttons, stretched
    BorderLeft,     // left border, stretched
    BorderRight,    // right border, stretched
    BottomLeft,     // bottom strip: left corner, drawn as it is
    BottomMiddle,   // bottom strip: middle, stretched
    BottomRight,    // bottom strip: right corner, drawn as it is
    Background,     // behind the launcher bar, stretched
    CloseNormal,    // close button PictureNormal
    CloseEnter,     // close button PictureEnter
    CloseDown,      // close button PictureDown
    MinimizeNormal, // hide button PictureNormal
    MinimizeEnter,  // hide button PictureEnter
    MinimizeDown,   // hide button PictureDown
    HeaderBitmap,   // bar ButtonUp.Bitmap, tiled over every header
};

class SkinTargets {
public:
    virtual ~SkinTargets() = default;

    // Gives a colour target its new value; the value is passed on unchanged
    // (system colours and the clNone/clDefault markers included).
    virtual void SetColor(ColorTarget target, SkinColor color) = 0;

    // Replaces a picture with one already decoded, taking it over. Buttons
    // keep their size and position.
    virtual void SetPicture(PictureTarget target, Raster picture) = 0;

    // Stores the skin's cursor in slot 1, replacing the one there; none
    // leaves the slot empty, which shows as the default arrow.
    virtual void SetSkinCursor(std::optional<CursorFile> cursor) = 0;

    // Gives the window, the launcher bar and the frame strips the cursor of slot 1.
    virtual void SetCursorNumbersToSkinCursor() = 0;

    // Repaints the launcher bar at once.
    virtual void RepaintBar() = 0;

protected:
    SkinTargets() = default;
    SkinTargets(const SkinTargets &) = default;
    SkinTargets &operator=(const SkinTargets &) = default;
};

} // namespace tavrin
