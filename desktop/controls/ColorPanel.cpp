#include "controls/ColorPanel.h"

#include <QPainter>
#include <QPaintEvent>

namespace tavrin {

ColorPanel::ColorPanel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void ColorPanel::SetColor(SkinColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void ColorPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(m_color, palette().color(QPalette::Window)));
}

} // namespace tavrin
