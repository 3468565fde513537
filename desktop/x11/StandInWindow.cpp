#include "x11/StandInWindow.h"

#include "x11/RoundedOutline.h"
#include "x11/X11Desktop.h"

#include <QPainter>

namespace tavrin {

StandInWindow::StandInWindow(const QString &name)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Tavrin (hidden)"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StandInWindow::ShowAt(QRect place, const QPixmap &picture, bool onTop)
{
    picture_ = picture;
    setFixedSize(place.size());
    move(place.topLeft());
    ApplyRoundedOutline(this);
    show();
    x11::StackUnmanaged(this, onTop);
    update();
}

void StandInWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
}

void StandInWindow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (OnEnter)
        OnEnter();
}

} // namespace tavrin
