#pragma once

// A picture of the launcher window in a window the window manager does not
// manage (override-redirect), so that it stands exactly where it is put,
// also partly above the screen. It takes the launcher window's place while
// that is hidden at a screen edge under a window manager that keeps every
// window it manages on the screen: the part of it left on the screen is
// the strip the pointer touches to bring the launcher back.

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace tavrin {

class StandInWindow : public QWidget {
    Q_OBJECT

public:
    // `name` is the object name of the launcher window: the hit test under
    // the pointer takes the stand-in for the launcher.
    explicit StandInWindow(const QString &name);

    // Shows `picture` (the launcher as drawn) at `place` with the
    // launcher's rounded outline, stacked like the launcher: above other
    // windows when `onTop`, else below them.
    void ShowAt(QRect place, const QPixmap &picture, bool onTop);

    // The pointer came over the stand-in.
    std::function<void()> OnEnter;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QPixmap picture_;
};

} // namespace tavrin
