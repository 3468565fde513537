#pragma once

// ColorPanel: a plain container filled with one colour, without bevel or
// caption. Its children are placed by the window that owns it.

#include "controls/QtColor.h"

#include <QWidget>

namespace tavrin {

class ColorPanel : public QWidget {
    Q_OBJECT

public:
    // Starts with the colour of button faces, as the window's own colour.
    explicit ColorPanel(QWidget *parent = nullptr);

    void SetColor(SkinColor color);
    SkinColor Color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SkinColor m_color = clBtnFace;
};

} // namespace tavrin
