#include "DefaultLook.h"

#include "pictures/KnownFormatPicture.h"
#include "pictures/RasterImage.h"
#include "skins/SkinLoader.h"

#include <QPixmap>

#include <utility>

namespace tavrin {

const std::vector<DefaultPicture> &DefaultPictures()
{
    static const std::vector<DefaultPicture> pictures = {
        {PictureTarget::TitleLeft, QStringLiteral(":/default/title_left.jpg")},
        {PictureTarget::TitleMiddle, QStringLiteral(":/default/title_middle.jpg")},
        {PictureTarget::TitleRight, QStringLiteral(":/default/title_right.jpg")},
        {PictureTarget::BorderLeft, QStringLiteral(":/default/border_left.jpg")},
        {PictureTarget::BorderRight, QStringLiteral(":/default/border_right.jpg")},
        {PictureTarget::BottomLeft, QStringLiteral(":/default/bottom_left.jpg")},
        {PictureTarget::BottomMiddle, QStringLiteral(":/default/bottom_middle.jpg")},
        {PictureTarget::BottomRight, QStringLiteral(":/default/bottom_right.jpg")},
        {PictureTarget::Background, QStringLiteral(":/default/background.jpg")},
        {PictureTarget::CloseNormal, QStringLiteral(":/default/close_normal.bmp")},
        {PictureTarget::CloseEnter, QStringLiteral(":/default/close_enter.bmp")},
        {PictureTarget::CloseDown, QStringLiteral(":/default/close_down.bmp")},
        {PictureTarget::MinimizeNormal, QStringLiteral(":/default/minimize_normal.bmp")},
        {PictureTarget::MinimizeEnter, QStringLiteral(":/default/minimize_enter.bmp")},
        {PictureTarget::MinimizeDown, QStringLiteral(":/default/minimize_down.bmp")},
    };
    return pictures;
}

QImage ResourcePicture(const QString &resourcePath)
{
    std::optional<Raster> raster = LoadPictureFile(resourcePath);
    return raster ? ToQImage(std::move(*raster)) : QImage();
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addPixmap(QPixmap::fromImage(
            ReadKnownFormatPicture(QStringLiteral(":/icons/tavrin-%1.png").arg(QLatin1String(size)), "png")));
    return icon;
}

QIcon PlaceholderTrayIcon()
{
    return QIcon(QPixmap::fromImage(ReadKnownFormatPicture(QStringLiteral(":/icons/tray_placeholder.png"), "png")));
}

} // namespace tavrin
