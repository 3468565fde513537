#pragma once

// The picture of each entry, appended to the entry pictures in build order: web
// addresses and shell folders get a stock picture from the stock pictures, every
// other target the desktop's own picture of the file or folder it names.

#include "pictures/ImageList.h"

#include <QString>

namespace tavrin {

// How many stock pictures the stock pictures holds, and where they are stored.
constexpr int StockPictureCount = 8;
QString StockPicturePath(int index); // ":/stock/stock<index>.png"

// The picture for an entry whose target is not there, drawn at 24, 36 and
// 48 pixels (scale 1, 1.5 and 2), and where each is stored.
constexpr int MissingTargetPictureSizes[] = {24, 36, 48};
QString MissingTargetPicturePath(int pixels); // ":/stock/missing<pixels>.png"
// That picture for 24 x 24 places at a screen's pixel ratio: the smallest
// drawing that is as large, scaled to 24 times the ratio (the largest when
// none is), with that ratio. Null when it cannot be read.
QImage MissingTargetPicture(qreal ratio);

// Appends the eight stock pictures in their fixed order. Returns false,
// having appended only those before it, when one cannot be read.
bool LoadStockPictures(ImageList &imageList2);

class EntryIcons {
public:
    // Neither list is owned; both must outlive this object.
    EntryIcons(ImageList &imageList1, const ImageList &imageList2);

    // Appends the picture for `target` to the entry pictures and reports whether
    // a place was appended: the stock picture ClassifyTarget names, else a
    // place for the file's own picture, else (an empty target) nothing. The
    // file's picture is looked up only when the place is first read, which
    // the bar does when it paints the entry: filling the bar touches no
    // file, and a file without a picture leaves its place empty.
    bool AddEntryIcon(const QString &target);

private:
    ImageList &imageList1_;
    const ImageList &imageList2_;
    // Carries a stock picture from the stock pictures to the entry pictures.
    QImage scratchPicture_;
};

} // namespace tavrin
