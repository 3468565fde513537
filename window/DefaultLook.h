#pragma once

// The window's own look, compiled into the program: frame pieces, button
// pictures, the header bitmap, the stock pictures and the icons. The frame
// pieces and button pictures form a built-in skin: a list of targets and
// the resource that fills each.

#include "skins/SkinTargets.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <vector>

namespace tavrin {

struct DefaultPicture {
    PictureTarget target;
    QString resource;
};

const std::vector<DefaultPicture> &DefaultPictures();

// Decodes a JPEG or BMP picture compiled into the program with the same
// decoders that read skins; one that cannot be decoded gives a null image.
QImage ResourcePicture(const QString &resourcePath);

QIcon ApplicationIcon();
QIcon PlaceholderTrayIcon();

} // namespace tavrin
