#include "pictures/RasterImage.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace tavrin {

namespace {

bool Complete(const Raster &raster)
{
    return !raster.IsEmpty() && raster.pixels.size() == std::size_t(raster.width) * std::size_t(raster.height);
}

} // namespace

QImage ToQImage(Raster &&raster)
{
    if (!Complete(raster))
        return {};
    // A raster's pixel is the 32-bit 0xAARRGGBB value that Format_ARGB32
    // keeps in memory, so the image can be laid over the pixels as they are.
    auto *pixels = new std::vector<std::uint32_t>(std::move(raster.pixels));
    raster.pixels.clear();
    QImage image(
        reinterpret_cast<uchar *>(pixels->data()), raster.width, raster.height,
        qsizetype(raster.width) * qsizetype(sizeof(std::uint32_t)), QImage::Format_ARGB32,
        [](void *owned) { delete static_cast<std::vector<std::uint32_t> *>(owned); }, pixels);
    if (image.isNull())
        delete pixels;
    return image;
}

QImage ToQImage(const Raster &raster)
{
    if (!Complete(raster))
        return {};
    QImage image(raster.width, raster.height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < raster.height; ++y)
        std::memcpy(image.scanLine(y), raster.pixels.data() + std::size_t(y) * std::size_t(raster.width),
                    std::size_t(raster.width) * sizeof(std::uint32_t));
    return image;
}

} // namespace tavrin
