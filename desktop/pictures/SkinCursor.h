#pragma once

// The skin's cursor (slot 1 of the cursor table) shown over a set of
// widgets. An animated cursor steps through its sequence on a timer; with
// no cursor the widgets show the default arrow. Given the window the
// widgets stand in (AnimateWhileOver), the animation runs only while the
// pointer is over that window, where it can be seen: an idle launcher
// with the pointer elsewhere wakes for nothing.

#include "decoders/CursorFile.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <vector>

class QWidget;

namespace tavrin {

class SkinCursor : public QObject {
public:
    explicit SkinCursor(QObject *parent = nullptr);

    // Replaces the cursor; the widgets already showing it change at once.
    // Frames that cannot be turned into a cursor make the whole cursor
    // fall back to the default arrow.
    void SetCursor(std::optional<CursorFile> cursor);

    // The widgets get the slot's cursor from now on (cursor number 1).
    // Widgets already attached stay attached.
    void Attach(const std::vector<QWidget *> &widgets);

    // The animation steps only while the pointer is over `window`.
    void AnimateWhileOver(QWidget *window);

    // While busy, the widgets and the window of AnimateWhileOver show Qt's
    // busy pointer (an arrow with a wait sign: the launcher stays usable)
    // and the animation rests; after it they show what they showed before:
    // the skin's cursor on attached widgets, and on a window that is not
    // attached the cursor it had (or none, its default arrow).
    void SetBusy(bool busy);
    bool Busy() const { return busy_; }

    // What the widgets show now (the busy pointer while busy).
    QCursor Current() const;
    bool HasSkinCursor() const { return !frames_.empty(); }
    std::size_t StepCount() const { return steps_.size(); }
    std::size_t CurrentStep() const { return step_; }
    bool IsAnimating() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Step {
        std::size_t frame;
        int milliseconds;
    };

    void ShowStep(std::size_t step);
    void NextStep();
    void ApplyToWidgets();
    // Whether the animation may run: no window given, or the pointer over it.
    bool Watched() const;
    void StartTimer();

    std::vector<QCursor> frames_;
    std::vector<Step> steps_;
    std::size_t step_ = 0;
    QTimer timer_;
    std::vector<QPointer<QWidget>> widgets_;
    QPointer<QWidget> window_;
    bool pointerOver_ = false;
    bool busy_ = false;
    // The cursor of a window that is not attached, from before it was busy.
    std::optional<QCursor> windowCursorBeforeBusy_;
};

// The QCursor of one frame, or nothing when the frame cannot be shown.
std::optional<QCursor> CursorFromFrame(const CursorFrame &frame);

} // namespace tavrin
