#pragma once

// Find as you type over the launcher bar: a find line where the first
// header stands, in the headers' look, and below it the entries of every
// category that match what is typed (core find/FindIndex.h), best first,
// in place of the bar's headers and entries. The bar beneath is left as
// it was, so closing the find shows it again with the same category open
// at the same scroll place.
//
// Keys: Down and Up move the chosen match (Down from the line goes into
// the list, Up from its first row back to the line); Enter starts the
// chosen one, as a click on the entry does; Escape, or the line emptied,
// ends the find. Text typed while the list has the keyboard goes to the
// line. A click on a match starts it.
//
// The index is made from the bar's entries at the first find and again
// after the bar's content changed (the store refilled it; while the find
// is open the matches are then looked up anew at once). The launch scores
// are asked for at the start of each find.

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

namespace tavrin {

class FindIndex;
class FindMatchList;
class LauncherBar;

class BarFinder : public QWidget {
    Q_OBJECT

public:
    explicit BarFinder(LauncherBar &bar);
    ~BarFinder() override;

    // Opens the find over the whole bar with `text` in the line, or adds
    // `text` to the line when it is open already.
    void Start(const QString &text);
    // Closes it; the keyboard goes back to the bar.
    void End();
    bool Open() const { return isVisible(); }

    // The bar's entries changed: the index is made anew before the next
    // look-up (which comes at once when the find is open).
    void ContentChanged();

    // How often each entry was started lately, by entry hint; asked when
    // the index is made.
    std::function<QHash<QString, double>()> LaunchScores;

    QLineEdit *Line() const { return line_; }
    FindMatchList *Matches() const { return matches_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PlaceParts();
    void MakeIndex();
    // The launch scores as weights of the index's items.
    void GiveWeights();
    void LookUp();
    void Choose(int row);
    void AnnounceCount(int count);
    // Keys of the line and, passed on, of the list; true when taken.
    bool LineKey(QKeyEvent &event);
    bool ListKeyForLine(QKeyEvent &event);

    LauncherBar &bar_;
    QLineEdit *line_;
    FindMatchList *matches_;
    std::unique_ptr<FindIndex> index_;
    // The bar's entry of each index item: header and place.
    std::vector<std::pair<int, int>> itemEntries_;
    bool indexStale_ = true;
    bool weightsStale_ = true;
    bool lookUpPending_ = false;
};

} // namespace tavrin
