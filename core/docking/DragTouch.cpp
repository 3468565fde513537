#include "docking/DragTouch.h"

namespace tavrin {

TouchReaction DragTouch::On(DragEvent event)
{
    switch (event) {
    case DragEvent::Enter:
        // Also a second enter without a leave between (from the stand-in
        // onto the window that took its place): a touch as ever.
        dragOver_ = true;
        return TouchReaction::ResumeAtOnce;
    case DragEvent::Leave:
    case DragEvent::Drop:
        // A leave of a drag that never entered changes nothing.
        if (!dragOver_)
            return TouchReaction::Nothing;
        dragOver_ = false;
        return TouchReaction::Resume;
    }
    return TouchReaction::Nothing;
}

} // namespace tavrin
