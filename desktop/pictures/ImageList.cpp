#include "pictures/ImageList.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace tavrin {

qreal ScreenPixelRatio()
{
    return qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
}

QImage FitPicture(const QImage &picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    // A picture made for a high-DPI screen keeps its pixels: it is fitted
    // to `size` times its ratio and keeps the ratio.
    const qreal ratio = picture.devicePixelRatio();
    const QSize pixels = ratio == 1.0 ? size : (QSizeF(size) * ratio).toSize();
    if (picture.size() == pixels && picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    QImage fitted(pixels, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    QImage source =
        picture.size() == pixels ? picture : picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    source.setDevicePixelRatio(1.0);
    QPainter painter(&fitted);
    painter.drawImage(QPoint((pixels.width() - source.width()) / 2, (pixels.height() - source.height()) / 2), source);
    painter.end();
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

ImageList::ImageList(QSize size) : size_(size) {}

int ImageList::AddIcon(const QImage &picture)
{
    QImage fitted = FitPicture(picture, size_);
    if (fitted.isNull())
        return -1;
    pictures_.push_back(Place{std::move(fitted), {}});
    return Count() - 1;
}

int ImageList::AddDeferred(std::function<QImage()> make)
{
    pictures_.push_back(Place{QImage(), std::move(make), false});
    return Count() - 1;
}

void ImageList::Remake(int index)
{
    if (index < 0 || index >= Count())
        return;
    Place &place = pictures_[static_cast<std::size_t>(index)];
    if (!place.make)
        return;
    place.picture = QImage();
    place.made = false;
}

int ImageList::AddIcon(const QIcon &icon)
{
    if (icon.isNull())
        return -1;
    // Taken at the screens' pixel ratio, so that a high-DPI screen shows
    // the icon's own pixels rather than a small bitmap scaled up.
    return AddIcon(icon.pixmap(size_, ScreenPixelRatio()).toImage());
}

QImage ImageList::GetImage(int index) const
{
    if (index < 0 || index >= Count())
        return QImage();
    Place &place = pictures_[static_cast<std::size_t>(index)];
    if (!place.made) {
        // Marked made first, so that the place is made once even if making
        // it asks this list again; a copy of the maker, for it may add
        // places (and move this one).
        place.made = true;
        const std::function<QImage()> make = place.make;
        QImage picture = FitPicture(make(), size_);
        pictures_[static_cast<std::size_t>(index)].picture = std::move(picture);
    }
    return pictures_[static_cast<std::size_t>(index)].picture;
}

QIcon ImageList::GetIcon(int index) const
{
    const QImage picture = GetImage(index);
    if (picture.isNull())
        return QIcon();
    return QIcon(QPixmap::fromImage(picture));
}

} // namespace tavrin
