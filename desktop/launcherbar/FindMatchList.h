#pragma once

// The list of matches the find line shows in place of the bar's entries:
// each row an entry's picture, its caption and, smaller, its category,
// painted in the bar's colours as the bar paints its entries. A list
// view, so that screen readers see a list of named items whose
// descriptions are the entries' targets, with Qt's focus and selection
// events.

#include <QListView>

#include <functional>
#include <vector>

namespace tavrin {

class LauncherBar;

// One row: an entry of the bar, by header and place.
struct FoundEntry {
    int header = -1;
    int button = -1;
};

class FindMatchList : public QListView {
    Q_OBJECT

public:
    explicit FindMatchList(LauncherBar &bar, QWidget *parent = nullptr);
    ~FindMatchList() override;

    void SetMatches(std::vector<FoundEntry> matches);
    int MatchCount() const;
    FoundEntry Match(int row) const;
    // The chosen row: the first after each new list, moved by the keys.
    int CurrentRow() const;
    void SetCurrentRow(int row);

    // A click on a row, or Enter on it.
    std::function<void(int row)> OnChoose;
    // Keys the list leaves to the find line (printable text, Escape,
    // Backspace, Up on the first row).
    std::function<bool(QKeyEvent *event)> OnKeyForLine;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    class Model;
    class Delegate;
    Model *model_;
};

} // namespace tavrin
