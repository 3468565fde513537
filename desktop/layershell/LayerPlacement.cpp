#include "LayerPlacement.h"

namespace tavrin::layershell {

LayerAnchors AnchorsFor(QPoint topLeft, QSize size, const QRect &output)
{
    LayerAnchors anchors;
    const int outputRight = output.x() + output.width();
    const int outputBottom = output.y() + output.height();
    if (topLeft.x() + size.width() >= outputRight && topLeft.x() > output.x()) {
        anchors.right = true;
        anchors.marginRight = outputRight - (topLeft.x() + size.width());
    } else {
        anchors.left = true;
        anchors.marginLeft = topLeft.x() - output.x();
    }
    if (topLeft.y() + size.height() >= outputBottom && topLeft.y() > output.y()) {
        anchors.bottom = true;
        anchors.marginBottom = outputBottom - (topLeft.y() + size.height());
    } else {
        anchors.top = true;
        anchors.marginTop = topLeft.y() - output.y();
    }
    return anchors;
}

} // namespace tavrin::layershell
