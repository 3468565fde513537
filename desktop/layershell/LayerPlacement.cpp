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

namespace {

qint64 AreaOn(const QRect &window, const QRect &output)
{
    const QRect common = window.intersected(output);
    return static_cast<qint64>(common.width()) * common.height();
}

} // namespace

int OutputFor(QPoint topLeft, QSize size, const std::vector<QRect> &outputs, int current)
{
    const QRect window(topLeft, size);
    const bool known = current >= 0 && current < static_cast<int>(outputs.size());
    int best = known ? current : -1;
    qint64 bestArea = known ? AreaOn(window, outputs[static_cast<size_t>(current)]) : 0;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const qint64 area = AreaOn(window, outputs[i]);
        if (area > bestArea) {
            bestArea = area;
            best = static_cast<int>(i);
        }
    }
    return best;
}

bool MostlyOffOutput(QPoint topLeft, QSize size, const QRect &output)
{
    const QRect visible = QRect(topLeft, size).intersected(output);
    const qint64 shown = static_cast<qint64>(visible.width()) * visible.height();
    const qint64 whole = static_cast<qint64>(size.width()) * size.height();
    return 2 * shown < whole;
}

} // namespace tavrin::layershell
