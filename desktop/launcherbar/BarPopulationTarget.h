#pragma once

// PopulateBar's view of the window: the launcher bar the launcher bar, its picture
// list the entry pictures and the entry pictures.

#include "bar/BarBuilder.h"

#include <functional>

namespace tavrin {

class EntryIcons;
class ImageList;
class BarEntry;
class LauncherBar;

class BarPopulationTarget : public BarBuilder {
public:
    using ButtonClick = std::function<void(BarEntry *sender)>;

    // None of the references is owned. Every button added gets
    // `buttonClick` as its OnClick.
    BarPopulationTarget(LauncherBar &bar, const ImageList &imageList1, EntryIcons &icons, ButtonClick buttonClick);

    int AddHeader(const QString &caption) override;
    int AddButton(int header, const QString &caption, const QString &hint) override;
    bool AddEntryIcon(const QString &target) override;
    void UseSmallImages(int header) override;
    void SetButtonImageIndex(int header, int button, int imageIndex) override;
    int HeaderCount() const override;
    void SetActiveHeader(int header) override;
    void SetHeaderTransparent(int header) override;

private:
    LauncherBar &bar_;
    const ImageList &imageList1_;
    EntryIcons &icons_;
    ButtonClick buttonClick_;
};

} // namespace tavrin
