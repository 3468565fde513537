#include "launcherbar/MissingTargetCheck.h"

#include "bar/EntryHint.h"
#include "bar/MissingTarget.h"
#include "launcherbar/LauncherBar.h"
#include "pictures/ImageList.h"

namespace tavrin {

MissingTargetCheck::MissingTargetCheck(LauncherBar &bar, ImageList &entryPictures)
    : bar_(bar), entryPictures_(entryPictures)
{
}

void MissingTargetCheck::CheckEntriesInView()
{
    const int open = bar_.ActiveHeader();
    const auto [first, last] = bar_.EntriesInView();
    if (open < 0 || last < first)
        return;
    const TargetFiles files = SystemTargetFiles();
    BarCategory &header = bar_.Header(open);
    for (int i = first; i <= last; ++i) {
        BarEntry &entry = header.Button(i);
        const bool missing = TargetIsMissing(EntryTarget(entry.Hint), files);
        if (entry.TargetMissing() && !missing && header.SmallImages == &entryPictures_)
            entryPictures_.Remake(entry.ImageIndex);
        bar_.SetTargetMissing(entry, missing);
    }
}

} // namespace tavrin
