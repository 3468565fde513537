#pragma once

// A list of equally sized pictures addressed by position, as the launcher
// bar uses them: every picture added is scaled to the list's size (24 x 24
// unless told otherwise) and appended at the end. A place can also be
// taken by a picture made only when it is first asked for, so that a
// long list costs nothing until its pictures are shown.

#include <QIcon>
#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

namespace tavrin {

class ImageList {
public:
    explicit ImageList(QSize size = QSize(24, 24));

    // Appends a copy scaled to the list's size, keeping the aspect ratio
    // and centring it on a transparent square. Returns the new picture's
    // index, or -1 (and appends nothing) for a null picture.
    int AddIcon(const QImage &picture);
    int AddIcon(const QIcon &icon);
    // Appends a place whose picture `make` gives, called once, the first
    // time GetImage asks for this place; its result is fitted like an added
    // picture. A null result leaves the place empty (GetImage gives a null
    // picture). Returns the new place's index.
    int AddDeferred(std::function<QImage()> make);

    // A place added by AddDeferred lets go of the picture it has made: the
    // next GetImage makes it anew (for a file that has come back). Other
    // places keep theirs.
    void Remake(int index);

    // A copy of picture `index`; a null picture or icon when out of range
    // or for an empty place.
    QImage GetImage(int index) const;
    QIcon GetIcon(int index) const;

    int Count() const { return static_cast<int>(pictures_.size()); }
    QSize Size() const { return size_; }
    void Clear() { pictures_.clear(); }

private:
    struct Place {
        QImage picture;
        std::function<QImage()> make; // set for a deferred place
        bool made = true;             // false until a deferred picture is made
    };
    QSize size_;
    // Mutable: a deferred picture is made when it is first read.
    mutable std::vector<Place> pictures_;
};

// The picture scaled to fit `size` (aspect ratio kept) and centred on a
// transparent picture of exactly that size; null for a null picture.
QImage FitPicture(const QImage &picture, QSize size);

// The pixel ratio pictures are made at for the screens (Qt's highest of
// them); 1 without an application object.
qreal ScreenPixelRatio();

} // namespace tavrin
