#pragma once

// The launcher bar: a column of category headers of which one stands
// open (Outlook style). The open header's entry buttons fill the space
// below it, the headers after it stack at the bottom of the bar. The bar
// paints no background of its own, so whatever lies beneath it shows
// through, except under an open header whose body is solid.
//
// Events are plain std::function callbacks:
//   OnClick      - any left click released in the bar (header, entry or
//                  empty space), before the bar acts on it;
//   OnMouseMove  - every pointer move over the bar;
//   BarEntry::OnClick - a left click released on that entry, after the
//                  bar has marked it selected (when its header allows it);
//   OnEntriesInViewChanged - another header opened or the open header's
//                  entries scrolled: other entries may be in view.
//
// Drag and drop: the bar takes drops from other programs where
// AcceptsDrop says the data is of use, and its own entries and headers
// can be dragged inside it (a drag starts only past the platform's drag
// distance, so a click still clicks). While something is dragged over
// it, the bar shows where it would land: a line between two entries of
// the open header, or a frame round a header, in Settings.DropMarkColor;
// resting on a closed header opens it after HeaderOpenDelayMs. What a
// drop means is the owner's business: OnDrop gets the data and the place.
//
// Keyboard: the bar takes the keyboard (Tab or a click) and keeps one
// focused item, a header or an entry of the open header, framed while the
// bar has the keyboard and the pointer has not moved over it since. The arrows, Home/End and the page keys move it
// (see core bar/BarNavigation.h), Left/Right and Ctrl+Page Up/Down open
// the category before or after, Enter and Space do what a click does,
// typing opens the find over every entry (BarFinder.h), Shift+F10
// and the Menu key ask for the context menu at the focused item. Escape
// is left to the window. Screen readers see the bar through
// LauncherBarAccessible.h.

#include "launcherbar/BarSettings.h"
#include "skins/SkinTargets.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QInputMethodEvent;
class QPainter;
class QLineEdit;
class QMimeData;
class QTimer;

namespace tavrin {

class ImageList;
class BarCategory;
class BarFinder;
struct BarOutline;
class LauncherBar;

// One entry button of a header.
class BarEntry {
public:
    QString Caption;
    QString Hint;        // never shown: the bar shows no tooltips
    int ImageIndex = -1; // position in the header's small-picture list; -1: none
    std::function<void(BarEntry *sender)> OnClick;

    BarCategory &Header() const { return *header_; }
    int Index() const { return index_; }
    // Whether the entry's target was found missing (LauncherBar::SetTargetMissing).
    bool TargetMissing() const { return targetMissing_; }

private:
    friend class BarCategory;
    friend class LauncherBar;
    BarEntry(BarCategory &header, int index) : header_(&header), index_(index) {}
    BarCategory *header_;
    int index_; // entries are only ever appended
    bool targetMissing_ = false;
};

// One category header with its entry buttons.
class BarCategory {
public:
    QString Caption;
    // The list the entry pictures are drawn from; not owned. None: entries
    // show their captions only.
    const ImageList *SmallImages = nullptr;
    // New headers have the solid grey body.
    BarBackgroundStyle BackgroundStyle = BarBackgroundStyle::btSolid;

    // Whether a click on one of this header's entries marks it selected.
    // Changing the value clears a selection held by this header's entries.
    bool AllowSelected() const { return allowSelected_; }
    void SetAllowSelected(bool allow);

    BarEntry &AddButton();
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    BarEntry &Button(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

    LauncherBar &Bar() const { return *bar_; }
    int Index() const { return index_; }

private:
    friend class LauncherBar;
    BarCategory(LauncherBar &bar, int index) : bar_(&bar), index_(index) {}
    LauncherBar *bar_;
    int index_; // headers are only ever appended
    bool allowSelected_ = false;
    std::vector<std::unique_ptr<BarEntry>> buttons_;
};

// Where dropped things would go. For entries (from another program, or an
// entry of the bar): into header `header`, with `position` of its entries
// before them. For a dragged header: before header `position`
// (HeaderCount() for after the last); `header` is then -1.
struct BarDropPlace {
    int header = -1;
    int position = -1;

    bool Valid() const { return position >= 0; }
    bool operator==(const BarDropPlace &) const = default;
};

// What lies under a point of the bar.
struct BarHit {
    enum class Kind { Nothing, Header, Button, ScrollUp, ScrollDown };
    Kind kind = Kind::Nothing;
    int header = -1;
    int button = -1;

    bool operator==(const BarHit &) const = default;
};

class LauncherBar : public QWidget {
    Q_OBJECT

public:
    explicit LauncherBar(QWidget *parent = nullptr);
    ~LauncherBar() override;

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;
    std::function<void()> OnEntriesInViewChanged;
    // Whether data dragged in from outside the bar could be dropped; none
    // set: nothing from outside is taken.
    std::function<bool(const QMimeData &carried)> AcceptsDrop;
    // A drop at a place: data from another program, or an item of this bar
    // (see DraggedItem).
    std::function<void(const QMimeData &carried, BarDropPlace place)> OnDrop;

    static constexpr int HeaderOpenDelayMs = 600;
    static constexpr int CaptionIndent = 8; // a header's caption from the header's left edge
    static constexpr int PictureIndent = 4; // an entry's picture from the row's left edge
    static constexpr int PictureSize = 24;
    // A one-pixel frame just inside `rect`, as the bar frames the entry
    // under the pointer.
    static void FillFrame(QPainter &painter, const QRect &rect, const QColor &color);
    // The item of this bar a drag carries: a Header or a Button hit; none
    // for data from elsewhere.
    static std::optional<BarHit> DraggedItem(const QMimeData &carried);

    // ---- content -----------------------------------------------------------
    BarCategory &AddHeader();
    // Removes every header with its entries: no header open, nothing
    // selected or under the pointer, scrolled to the top.
    void Clear();
    int HeaderCount() const { return static_cast<int>(headers_.size()); }
    BarCategory &Header(int index) const { return *headers_.at(static_cast<std::size_t>(index)); }

    // The open header; -1 when none. Any value outside the headers means none.
    int ActiveHeader() const { return activeHeader_; }
    void SetActiveHeader(int index);

    BarEntry *SelectedButton() const { return selected_; }

    // Marks an entry whose target is not there (core bar/MissingTarget.h):
    // it is drawn with the picture for a missing target in place of its
    // own, and readers hear that its target was not found. Unmarked, it
    // shows its own picture again.
    void SetTargetMissing(BarEntry &entry, bool missing);

    // ---- look ----------------------------------------------------------------
    const BarSettings &Settings() const { return settings_; }
    const BarBorder &Border() const { return border_; }
    void SetHeaderFontColor(SkinColor color);          // Settings.Font.Color
    void SetHeaderHighlightFontColor(SkinColor color); // Settings.HighlightFont.Color
    void SetButtonFontColor(SkinColor color);          // Settings.ButtonFont.Color
    void SetButtonHighlightFontColor(SkinColor color); // Settings.ButtonHighlightFont.Color
    void SetXPBackground(SkinColor color);             // Settings.XPColors.Background
    void SetXPBorderColor(SkinColor color);            // Settings.XPColors.BorderColor
    void SetXPPressedBackground(SkinColor color);      // Settings.XPColors.PressedBackground
    // Settings.ButtonUp.Bitmap, tiled over every header. A null picture
    // leaves the headers filled with Settings.ButtonUp.Color.
    void SetHeaderBitmap(const QImage &bitmap);
    // Sets the colour a skin gives for `target`; false when the target is
    // not one of the bar's.
    bool SetColor(ColorTarget target, SkinColor color);
    QImage HeaderBitmap() const { return headerBitmap_.toImage(); }
    // The same as the bar paints it; null without one.
    const QPixmap &HeaderPixmap() const { return headerBitmap_; }

    // ---- geometry, in the bar's own coordinates ------------------------------
    QRect HeaderRect(int header) const;
    // The open header's body; empty when no header is open.
    QRect BodyRect() const;
    // Where an entry of the open header is drawn at the current scroll
    // position (it may lie partly or wholly outside the body); empty for
    // entries of other headers.
    QRect ButtonRect(int header, int button) const;
    // The open header's entries of which some part lies inside the body,
    // first and last; last < first when there are none.
    std::pair<int, int> EntriesInView() const;
    QRect ScrollUpRect() const;   // empty when there is nothing above
    QRect ScrollDownRect() const; // empty when there is nothing below
    BarHit HitTest(QPoint point) const;

    // ---- scrolling of the open header's entries ------------------------------
    int ScrollOffset() const;
    int MaxScrollOffset() const;
    void ScrollByRows(int rows);
    // Scrolls to an offset, clamped to 0..MaxScrollOffset().
    void SetScrollOffset(int offset);

    // ---- pointer state ---------------------------------------------------------
    BarHit HoveredItem() const { return hovered_; }

    // ---- renaming in place ---------------------------------------------------------
    // Opens a line editor over the caption of `item` (a Header, or a Button
    // of the open header) holding `text`, and gives it the keyboard. Enter,
    // or the editor losing the keyboard, gives the text to `done`; Escape
    // closes it without a word. One editor at a time: a new one ends the
    // old one as Escape does.
    void EditCaption(const BarHit &item, const QString &text, std::function<void(const QString &)> done);
    bool EditingCaption() const { return captionEditor_ != nullptr; }
    QLineEdit *CaptionEditor() const { return captionEditor_; }

    // ---- keyboard ----------------------------------------------------------------
    // The item the keyboard is on: a Header, or a Button of the open header;
    // Nothing when there is none (also after its header closed).
    BarHit FocusedItem() const;
    // Puts the keyboard on `item` (a Header or a Button of any header: its
    // header opens), scrolled into view, and tells screen readers.
    void SetFocusedItem(const BarHit &item);
    // The open header's first entry, else the header: where the focus
    // starts after the window comes into view.
    void FocusFirstEntry();
    // Whether a key moved the focus after the pointer last moved over the
    // bar: the keyboard's item is then the one to act on.
    bool KeyboardUsedLast() const { return keyboardLast_; }
    // Does what a click on `item` does (the OnClick callback first).
    void ActivateItem(const BarHit &item);
    // Grows whenever the headers are removed: items counted before refer
    // to nothing any more.
    int ContentGeneration() const { return generation_; }

    // ---- finding -----------------------------------------------------------------
    // Opens the find line over the bar with `text` typed into it (as a
    // printable key or an input method's text does), or types it into
    // the line when it is open.
    void StartFind(const QString &text);
    // Closes the find; the bar shows as it was.
    void EndFind();
    bool Finding() const;
    // The find line; none before the first find.
    QLineEdit *FindLine() const;
    // The find's widget (its line and matches) while the find is open.
    QWidget *FindPanel() const;
    // How often each entry was started lately, by entry hint (see
    // core store/LaunchCounts.h): ranks matches of equal rank.
    std::function<QHash<QString, double>()> LaunchScores;

    // ---- drops -------------------------------------------------------------------
    // Where something dragged to `point` would land: entries (dragged =
    // nothing or a Button) or a header (dragged = a Header). Invalid where
    // nothing can land.
    BarDropPlace DropPlaceAt(QPoint point, const BarHit &dragged = {}) const;
    // The place the drop mark shows; invalid when none is shown.
    BarDropPlace DropMark() const { return dropMark_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class BarCategory;
    // Where everything stands, made once per change and read by geometry,
    // hit tests and painting. Header and entry rectangles follow from it
    // by arithmetic: headers 0..lastAtTop stand one `step` apart from the
    // top border, the ones after the open header one `step` apart from
    // firstLaterTop, the open header's entries one row apart from the
    // body's top less the scroll offset.
    struct Layout {
        QSize size; // of the bar when it was made: another size makes it stale
        int count = 0;
        int active = -1;
        int left = 0;
        int width = 0;
        int step = 0;
        int lastAtTop = -1;
        int firstLaterTop = 0;
        QRect body;
        int maxScroll = 0;
        int scroll = 0; // the stored offset clamped to 0..maxScroll
        QRect scrollUp;
        QRect scrollDown;
    };
    struct IndexRange {
        int first = 0;
        int last = -1; // empty when last < first
    };
    const Layout &CurrentLayout() const;
    // Drops the layout and repaints the whole bar: after a change of the
    // headers, the open header's entries, the open header or the scroll
    // offset. A change of size drops the layout by itself.
    void LayoutChanged();
    // Headers before and after the open one whose rectangles meet `area`.
    std::pair<IndexRange, IndexRange> HeadersMeeting(const QRect &area) const;
    QRect ItemRect(const BarHit &item) const;
    void ClearSelectionOf(const BarCategory &header);
    void ClickButton(BarEntry &button);
    void PaintHeader(QPainter &painter, int index, const QRect &rect) const;
    void PaintStatusButton(QPainter &painter, const QRect &rect, bool open) const;
    void PaintBody(QPainter &painter, const QRect &body, const QRect &area) const;
    void PaintButton(QPainter &painter, const BarEntry &button, const QRect &rect) const;
    void PaintScrollButton(QPainter &painter, const QRect &rect, bool up) const;
    // The focus frame round an item while the bar has the keyboard.
    void PaintFocusFrame(QPainter &painter, const BarHit &item, const QRect &rect) const;
    // Moves the focus by a navigation key; false for keys that are no such key.
    bool MoveFocusByKey(const QKeyEvent &event);
    // The bar's entries changed: an open find looks up anew.
    void TellFinderContentChanged();
    void EnsureVisible(const BarHit &item);
    // The headers' entry counts, the open header and the entries a page
    // holds, for the navigation rules.
    BarOutline Outline() const;
    void UpdateHover(QPoint point);
    // Whether a drag carries something this bar takes, and what of its own.
    bool TakesDrag(const QMimeData &carried, QObject *source, BarHit &dragged) const;
    void SetDropMark(BarDropPlace place);
    QRect DropMarkRect(const BarDropPlace &place, const BarHit &dragged) const;
    void PaintDropMark(QPainter &painter) const;
    // By value: the press it starts from is cleared here.
    void StartDrag(BarHit item);

    BarSettings settings_;
    BarBorder border_;
    QPixmap headerBitmap_;
    std::vector<std::unique_ptr<BarCategory>> headers_;
    int activeHeader_ = -1;
    int scrollOffset_ = 0;
    int wheelRemainder_ = 0;
    BarEntry *selected_ = nullptr;
    BarHit hovered_;
    BarHit pressed_;
    QPoint pressPoint_;
    BarDropPlace dropMark_;
    BarHit draggedOver_; // what the drag in progress over the bar carries
    QTimer *headerOpenTimer_ = nullptr;
    QLineEdit *captionEditor_ = nullptr;
    void CloseCaptionEditor();
    int headerToOpen_ = -1;
    BarHit focused_;
    bool keyboardLast_ = false;
    // Made by the first find.
    BarFinder *finder_ = nullptr;
    int generation_ = 0;
    mutable Layout layout_;
    mutable bool layoutValid_ = false;
    // The picture for a missing target, read when first drawn and again
    // for a screen of another pixel ratio.
    const QImage &MissingPicture() const;
    mutable QImage missingPicture_;
    mutable qreal missingPictureRatio_ = 0.0;
    void ReportEntriesInViewChanged();
};

} // namespace tavrin
