#include "launcherbar/EntryIcons.h"

#include "bar/ClassifyTarget.h"
#include "icons/FileIcon.h"
#include "pictures/KnownFormatPicture.h"

#include <algorithm>
#include <iterator>

namespace tavrin {

QString StockPicturePath(int index)
{
    return QStringLiteral(":/stock/stock%1.png").arg(index);
}

QString MissingTargetPicturePath(int pixels)
{
    return QStringLiteral(":/stock/missing%1.png").arg(pixels);
}

QImage MissingTargetPicture(qreal ratio)
{
    constexpr int placeSize = 24;
    const int wanted = std::max(1, qRound(placeSize * ratio));
    int drawn = std::end(MissingTargetPictureSizes)[-1];
    for (const int size : MissingTargetPictureSizes) {
        if (size >= wanted) {
            drawn = size;
            break;
        }
    }
    QImage picture = ReadKnownFormatPicture(MissingTargetPicturePath(drawn), "png");
    if (picture.isNull())
        return picture;
    if (picture.width() != wanted)
        picture = picture.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(static_cast<qreal>(wanted) / placeSize);
    return picture;
}

bool LoadStockPictures(ImageList &imageList2)
{
    for (int i = 0; i < StockPictureCount; ++i) {
        const QImage picture = ReadKnownFormatPicture(StockPicturePath(i), "png");
        if (imageList2.AddIcon(picture) < 0)
            return false;
    }
    return true;
}

EntryIcons::EntryIcons(ImageList &imageList1, const ImageList &imageList2)
    : imageList1_(imageList1), imageList2_(imageList2)
{
}

bool EntryIcons::AddEntryIcon(const QString &target)
{
    if (const std::optional<int> stock = ClassifyTarget(target)) {
        scratchPicture_ = imageList2_.GetImage(*stock);
        return imageList1_.AddIcon(scratchPicture_) >= 0;
    }
    if (target.isEmpty())
        return false;
    imageList1_.AddDeferred([target] { return FileIcon(target).value_or(QImage()); });
    return true;
}

} // namespace tavrin
