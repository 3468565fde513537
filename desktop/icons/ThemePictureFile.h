#pragma once

// The theme pictures FileIcon has looked up, kept in a file from one start
// to the next, so that a start whose visible rows were seen before neither
// reads the icon theme nor loads what drawing its pictures needs (the
// theme's indexes, the image-format and SVG plugins, the fonts an SVG
// picture names). Each picture is kept by the names it was looked up by,
// with "no picture" kept too.
//
// The file holds a stamp of the icon themes it was made from: the theme
// names, the folders searched and the modification times of every theme
// folder, its index.theme and its icon-theme.cache. Installing or removing
// an icon in a theme updates its cache file (the packaging tools run
// gtk-update-icon-cache), which changes the stamp and empties the kept
// pictures. A theme folder without a cache file could change unseen, so
// with one of those on the search path nothing is kept.

#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

namespace tavrin {

class ThemePictureFile {
public:
    // The file and the stamp of the themes as they are now; the file is
    // read here, and its pictures dropped when its stamp differs. An empty
    // stamp keeps nothing.
    ThemePictureFile(QString path, QString stamp);

    // The kept answer for a key: a picture, or none (the theme has no
    // picture for it); std::nullopt when the key is not kept.
    std::optional<std::optional<QImage>> Find(const QString &key) const;
    void Keep(const QString &key, const std::optional<QImage> &picture);
    bool Dirty() const { return dirty_; }
    // Writes the file (whole, replacing the old one); false when it could
    // not be written.
    bool Save();

    // The stamp of the current icon themes (QIcon's theme, fallback theme
    // and search paths, plus hicolor); empty when a theme folder on the
    // search path has no icon-theme.cache.
    static QString CurrentThemeStamp();

private:
    QString path_;
    QString stamp_;
    // PNG bytes; empty for "no picture".
    QHash<QString, QByteArray> pictures_;
    bool dirty_ = false;
};

// Lets FileIcon keep its theme pictures in the file at `path` (the program
// calls this once at start; without it nothing is kept). The file is read
// when the first picture is asked for, and written a moment after a new
// picture was looked up, and when the program ends.
void KeepThemePicturesIn(const QString &path);
// FileIcon's side: the kept answer for a key (see ThemePictureFile::Find),
// and a new answer to keep. Nothing is kept without KeepThemePicturesIn.
std::optional<std::optional<QImage>> FindKeptThemePicture(const QString &key);
void KeepThemePicture(const QString &key, const std::optional<QImage> &picture);

} // namespace tavrin
