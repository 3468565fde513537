#pragma once

// Decoded pictures as Qt images.

#include "decoders/Raster.h"

#include <QImage>

namespace tavrin {

// A QImage in Format_ARGB32 holding the raster's pixels; a null image for
// an empty raster (or one whose pixels do not fill it).
QImage ToQImage(const Raster &raster);
// The same, taking the raster's pixels over instead of copying them: the
// image owns them from then on.
QImage ToQImage(Raster &&raster);

} // namespace tavrin
