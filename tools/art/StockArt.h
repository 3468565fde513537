#pragma once

// The eight 24 x 24 stock pictures of entries, transparent around the
// drawing, in the order the bar picks them by position.

#include "tools/art/Canvas.h"

#include <vector>

namespace tavrin::art {

Canvas WebBrowserPicture();   // 0: blue "e" with a yellow ring
Canvas FolderPicture();       // 1: yellow folder
Canvas ComputerPicture();     // 2: flat monitor
Canvas ControlPanelPicture(); // 3: window with a pie chart
Canvas DocumentsPicture();    // 4: sheet with a picture and text
Canvas PrintersPicture();     // 5: printer
Canvas NetworkPicture();      // 6: monitor with a globe
Canvas RecycleBinPicture();   // 7: translucent bin with three arrows

std::vector<Canvas> StockPictures();

// The picture of an entry whose target is not there: a grey sheet with a
// folded corner and a red-orange badge with a white cross, each part
// edged dark inside a pale rim so that it reads on light and dark bars.
// Drawn for 24 units at `pixels` (24, 36 and 48: scale 1, 1.5 and 2).
Canvas MissingTargetPicture(int pixels);
// The sizes the program carries it in.
inline constexpr int kMissingTargetSizes[] = {24, 36, 48};

} // namespace tavrin::art
