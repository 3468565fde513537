// A drag over the window as the docking rules count it: a touch from its
// enter to its leave or drop, whatever the window system.

#include "docking/DragTouch.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavrin {

std::ostream &operator<<(std::ostream &out, TouchReaction reaction)
{
    switch (reaction) {
    case TouchReaction::Nothing: return out << "Nothing";
    case TouchReaction::ResumeAtOnce: return out << "ResumeAtOnce";
    case TouchReaction::Resume: return out << "Resume";
    }
    return out;
}

namespace {

TEST(DragTouch, WithoutADragThePointerDecides)
{
    const DragTouch touch;
    EXPECT_FALSE(touch.DragOver());
    EXPECT_TRUE(touch.NeedsPointer());
    EXPECT_TRUE(touch.Touched(true));
    EXPECT_FALSE(touch.Touched(false));
}

TEST(DragTouch, ADragEnteringTouchesTheWindowAsThePointerComingOverItDoes)
{
    DragTouch touch;
    EXPECT_EQ(touch.On(DragEvent::Enter), TouchReaction::ResumeAtOnce);
    EXPECT_TRUE(touch.DragOver());
    EXPECT_FALSE(touch.NeedsPointer()) << "the drag's picture may hide the window from a look at the pointer";
    EXPECT_TRUE(touch.Touched(false));
}

TEST(DragTouch, ADragLeavingOrDroppedLetsGoAsThePointerLeavingDoes)
{
    for (const DragEvent end : {DragEvent::Leave, DragEvent::Drop}) {
        DragTouch touch;
        touch.On(DragEvent::Enter);
        EXPECT_EQ(touch.On(end), TouchReaction::Resume);
        EXPECT_FALSE(touch.DragOver());
        EXPECT_TRUE(touch.NeedsPointer());
        EXPECT_FALSE(touch.Touched(false));
        EXPECT_TRUE(touch.Touched(true)) << "the pointer still over the window after a drop";
    }
}

// A second enter (from the stand-in onto the window that took its place)
// is a touch as ever; a leave or a drop of a drag that never entered
// changes nothing.
TEST(DragTouch, AnEnterAfterAnEnterIsATouchAndALeaveWithoutAnEnterNothing)
{
    DragTouch touch;
    EXPECT_EQ(touch.On(DragEvent::Leave), TouchReaction::Nothing);
    EXPECT_EQ(touch.On(DragEvent::Drop), TouchReaction::Nothing);
    EXPECT_FALSE(touch.DragOver());
    touch.On(DragEvent::Enter);
    EXPECT_EQ(touch.On(DragEvent::Enter), TouchReaction::ResumeAtOnce);
    EXPECT_TRUE(touch.DragOver());
    touch.On(DragEvent::Leave);
    EXPECT_FALSE(touch.DragOver());
}

} // namespace
} // namespace tavrin
