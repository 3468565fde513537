#pragma once

// Looks whether the targets of the entries in view are there, and marks
// those that are not (LauncherBar::SetTargetMissing; the rule is core
// bar/MissingTarget.h). Its owner calls it at the moments the bar may show
// something else than before: filled, another category opened or
// scrolled, the window come into view. Only the open category's entries
// in view are looked at, one stat() for each entry whose target is a
// path: never the whole store, never while painting.

namespace tavrin {

class ImageList;
class LauncherBar;

class MissingTargetCheck {
public:
    // Neither is owned; both must outlive this object. `entryPictures` is
    // the list the bar's entry pictures come from.
    MissingTargetCheck(LauncherBar &bar, ImageList &entryPictures);

    // Marks each entry in view whose target is missing, and unmarks each
    // whose target is back; an entry whose target came back makes its own
    // picture anew (it may have been made while the file was away).
    void CheckEntriesInView();

private:
    LauncherBar &bar_;
    ImageList &entryPictures_;
};

} // namespace tavrin
