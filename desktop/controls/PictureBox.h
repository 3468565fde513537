#pragma once

// PictureBox: a drawn picture. The picture is painted either stretched over the
// whole widget or at its natural size from the top-left corner (the rest is
// left unpainted, so whatever lies beneath shows through).
//
// The picture can also be given as its maker, called when the picture is
// first drawn or asked for: a picture that is replaced before then (a
// window's default look under the skin it starts with) is never made.

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace tavrin {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    // Reports a press: the pointer's screen position, the button that went
    // down and every button held at that moment.
    using MouseDownHandler = std::function<void(QPoint globalPos, Qt::MouseButton button, Qt::MouseButtons buttons)>;
    // Reports any pointer movement over the picture, with or without a
    // button held.
    using MouseMoveHandler = std::function<void(QPoint globalPos, Qt::MouseButtons buttons)>;

    explicit PictureBox(QWidget *parent = nullptr);

    void SetPicture(const QImage &picture);
    void SetPictureMaker(std::function<QImage()> make);
    // The picture, made now if only its maker was given.
    const QImage &Picture() const;
    bool PictureMade() const { return !m_makePicture; }

    void SetStretch(bool stretch);
    bool Stretch() const { return m_stretch; }

    MouseDownHandler OnMouseDown;
    MouseMoveHandler OnMouseMove;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    mutable QImage m_picture;
    mutable std::function<QImage()> m_makePicture;
    bool m_stretch = false;
};

} // namespace tavrin
