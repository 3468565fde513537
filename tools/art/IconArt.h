#pragma once

// The application icon and the tray icon's placeholder picture.

#include "tools/art/Canvas.h"

namespace tavrin::art {

// A glossy blue ring with three small glossy spheres (blue, green,
// orange-red); drawn for 48 units, scaled to size (16, 32 and 48 for the
// program, 64, 128 and 256 for the icon theme).
Canvas ApplicationIcon(int size);

// 32 x 32: a small window pictogram with a grey frame, a blue-green picture
// panel on the left and lines of text on the right.
Canvas TrayPlaceholder();

} // namespace tavrin::art
