#include "controls/PictureBox.h"

#include "controls/ControlsAccessible.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace tavrin {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    InstallControlsAccessibility();
}

void PictureBox::SetPicture(const QImage &picture)
{
    m_makePicture = nullptr;
    m_picture = picture;
    update();
}

void PictureBox::SetPictureMaker(std::function<QImage()> make)
{
    m_picture = QImage();
    m_makePicture = std::move(make);
    update();
}

const QImage &PictureBox::Picture() const
{
    if (m_makePicture) {
        const std::function<QImage()> make = std::move(m_makePicture);
        m_makePicture = nullptr;
        m_picture = make();
    }
    return m_picture;
}

void PictureBox::SetStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    update();
}

void PictureBox::paintEvent(QPaintEvent * /*event*/)
{
    const QImage &picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    // At a high-DPI scale the picture is scaled as well: smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != 1.0);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(rect(), picture);
    } else {
        painter.drawImage(QPoint(0, 0), picture);
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(event->globalPosition().toPoint(), event->button(), event->buttons());
    event->accept();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(event->globalPosition().toPoint(), event->buttons());
    event->accept();
}

} // namespace tavrin
