#include "controls/PictureBox.h"

#include "controls/ControlsAccessible.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavrin {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    InstallControlsAccessibility();
}

void PictureBox::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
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
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // At a high-DPI scale the picture is scaled as well: smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != 1.0);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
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
