#pragma once

// The launcher's one window.
//
// How it is put together: LauncherWindow is a frameless top-level widget
// that owns the store (data.db) and four parts, each with one job:
//   WindowFrame     the strips, pictures, title, buttons and the launcher
//                   bar, their layout, and every target a skin changes;
//   DockController  the hover and hide timers that dock the window at the
//                   top or right screen edge and slide it out of sight;
//   TrayMenu        the tray icon and its menu (show, hide, quit);
//   ContextMenu     the skinned context menu with the two switches and the
//                   skin list.
// The window wires the parts' callbacks to its commands and answers the
// dock controller's questions about the desktop from X11.
//
// Start-up (SetUpFromStore) runs in order: open data.db, apply the settings
// row, cut the rounded outline, load the skin (its errors are swallowed),
// fill the bar from the store, give the tray icon its picture and tip. The
// first step that fails ends the list and its message goes to the error
// box. Everything runs on the one UI thread; every command runs inside the
// error-box guard, so no exception reaches the event loop.

#include "ContextMenu.h"
#include "DockDesktop.h"
#include "bar/DroppedLinks.h"
#include "bar/PopulateBar.h"
#include "docking/ViewToggle.h"
#include "launcherbar/LauncherBar.h"
#include "skins/SkinCatalogue.h"
#include "startup/Autostart.h"
#include "store/Database.h"
#include "store/SettingsRecord.h"
#include "store/StoreChanges.h"
#include "wayland/ActivationTokens.h"

#include <QWidget>

class QMimeData;

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace tavrin {

class BarEditor;
class BarEntry;
class ContextMenu;
class DockController;
class DragWatch;
class EntryLauncher;
class LauncherShortcut;
class HidingStandIn;
class MissingTargetCheck;
class PointerCrossings;
class StoreFileWatch;
class TrayMenu;
class WindowFrame;
class WindowMover;

class LauncherWindow : public QWidget, private SettingsWindow, private SkinMenuWindow, private DockDesktop {
    Q_OBJECT

public:
    // Size and place of the window before the store says otherwise.
    static constexpr int InitialWidth = 174;
    static constexpr int InitialHeight = 673;
    static constexpr int InitialLeft = 1600;
    static constexpr int InitialTop = 132;
    // The default place when the store holds none: top 20, 20 pixels short
    // of the right screen edge.
    static constexpr int DefaultTop = 20;
    static constexpr int DefaultRightGap = 20;

    LauncherWindow();
    ~LauncherWindow() override;

    // Reads data.db in the current directory and applies it (see above).
    void SetUpFromStore();
    // Called once the window is shown: what its first picture does not
    // need (the closed categories' entries, the tray icon, the global
    // shortcut) follows that picture.
    void FinishStartAfterFirstPaint();
    // The same at once, once only (for a window that is not shown).
    void FinishStart();

    // ---- commands -----------------------------------------------------------
    // Brings the window back from the tray or its hidden place, above the
    // others, with the keyboard on the bar.
    void ShowFromTray();
    // The global shortcut and `tavrin --toggle`: a window out of view or
    // without the keyboard is brought as ShowFromTray does, but a window
    // docked at an edge comes to its docked place there (not where the
    // tray's Show puts it); one in view with the keyboard goes back where
    // it came from (docking/ViewToggle.h).
    void ToggleView();
    // Grabs the global shortcut stored in tavrin.ini of the current
    // directory, in place of the one there was.
    void LoadShortcut();
    // Hides the window to the tray; without a tray host it stays in view.
    void HideToTray();
    // Closes the window, storing the position first when that switch is on.
    void Quit();
    void ToggleStayOnTop() override;
    void ToggleSavePosition() override;
    // Writes or removes the autostart entry, the opposite of what is there.
    void ToggleAutostart();
    // How the autostart entry starts the launcher; by default this program
    // file in the current folder, written to AutostartEntry::DefaultPath().
    void SetAutostart(AutostartEntry entry);
    const AutostartEntry &Autostart() const { return autostart_; }
    // Makes skin `index` of the catalogue the current one and stores it.
    void ChooseSkin(std::size_t index);
    // Opens the target of a clicked bar entry.
    void LaunchEntry(const BarEntry *entry);

    // ---- state --------------------------------------------------------------
    QString Title() const;
    QString CurrentSkinName() const { return currentSkinName_; }
    const Database &Store() const { return store_; }
    Database &Store() { return store_; }
    bool StayOnTop() const { return stayOnTop_; }
    bool SavePosition() const { return savePosition_; }
    bool HasContextMenu() const { return contextMenuEnabled_; }
    bool TrayAvailable() const;
    // Moves through the snapping rule, like every move of the window.
    void MoveWindow(QPoint topLeft);
    QPoint WindowPos() const;
    void SetWindowHeight(int height) override;

    const WindowFrame &Frame() const { return *frame_; }
    const ContextMenu &Menu() const { return *contextMenu_; }
    const TrayMenu &Tray() const { return *tray_; }
    const DockController &Dock() const { return *dock_; }
    BarEditor &Editor() { return *editor_; }
    EntryLauncher &Launcher() { return *launcher_; }

    // Runs a command inside the error box guard: whatever escapes it is
    // shown in the error box, and the program carries on.
    void Guarded(const std::function<void()> &command);
    // How the error box is shown; tests record the messages instead.
    std::function<void(QWidget *owner, const QString &message)> ShowError;
    // How a launch that failed is told (the launch notice); tests record
    // the texts instead.
    std::function<void(QWidget *owner, const QString &text)> ShowLaunchFailure;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void WireParts();
    void GiveBarTheKeyboard();
    // Brings the window into view above the others with the keyboard on
    // the bar, `place` putting it where it comes, and remembers where it
    // came from.
    void ComeIntoView(const std::function<void()> &place);
    // Mapped, or in its hidden place through the stand-in.
    bool OnScreen() const;
    // Where the window stands and the monitors as the docking rules see them.
    WindowBox CurrentBox() const;
    MonitorLayout CurrentLayout() const;
    void FillBarWith(const std::function<void(BarBuilder &)> &fill);
    void FillBar();
    // At the start: the headers and the open category's entries before the
    // window shows, the other entries after its first picture.
    void FillBarOpenCategory();
    void FillRemainingEntries();
    std::optional<PendingEntries> pendingEntries_;
    // The latest the start is finished after the show, for a window whose
    // first picture never comes (nothing of it exposed).
    static constexpr int FinishStartLatestMs = 1000;
    bool startFinished_ = false;
    // Shows the store as it is now when another program has changed it,
    // keeping the open category and the scroll position. False when the
    // store could not be read (locked): the watch looks again later.
    bool ReloadBarIfStoreChanged();
    // Fills the bar again from the store in one read transaction, then opens
    // the category of that caption (else the one at openIndex) at `scroll`.
    void ReloadBar(const QString &openCaption, int openIndex, int scroll);
    void ShowStoredBar(const QString &openCaption);
    // What a drag from another program brings; the editor makes entries of it.
    bool TakesDrop(const QMimeData &carried) const;
    static std::vector<DroppedLink> LinksOf(const QMimeData &carried);
    // The item the editing keys act on: the bar's focused item when a key
    // moved it after the pointer last moved (or nothing is under the
    // pointer), else the one under the pointer, else the selected entry.
    BarHit CurrentBarItem() const;
    // The editing commands for the bar's item at a point of the window, for
    // the top of the context menu; none off the bar.
    std::vector<ItemCommand> BarCommandsAt(QPoint globalPos);
    void MoveToDefaultPlaceIfUnreachable();
    bool SaveBeforeClosing();

    // SettingsWindow
    void SetTitleText(const QString &text) override;
    void SetCurrentSkinName(const QString &name) override;
    void SetWindowTop(int top) override;
    void SetWindowLeft(int left) override;
    int WindowWidth() const override;
    int PrimaryScreenWidth() const override;
    void RemoveContextMenu() override;

    // SkinMenuWindow
    void EnableSkinSubmenu() override;
    void CheckSkinItem(std::size_t index) override;
    void ApplySkin(const QString &name, bool repaintBar) override;

    // DockDesktop
    QPoint WindowPosition() const override;
    QSize WindowSize() const override;
    std::vector<QRect> Monitors() const override;
    QRect PrimaryMonitor() const override;
    bool PointerOverWindow() const override;
    void MoveWindowTo(QPoint topLeft) override;

    QString currentSkinName_;
    AutostartEntry autostart_;
    // Opened by SetUpFromStore, closed on close; until it is open every
    // statement raises "database is not connected."
    Database store_;
    StoreChanges storeChanges_{store_};
    StoreFileWatch *storeWatch_ = nullptr;
    std::unique_ptr<ContextMenu> contextMenu_;
    std::unique_ptr<TrayMenu> tray_;
    // Tokens that let what a click starts take the focus (native Wayland).
    wayland::ActivationTokens activationTokens_;
    std::unique_ptr<WindowFrame> frame_;
    std::unique_ptr<DockController> dock_;
    // Tells the dock controller of drags over the window and its stand-in.
    std::unique_ptr<DragWatch> dragWatch_;
    // Whether a pointer query over the window or its stand-in can be
    // believed (through XWayland only between enter and leave events).
    std::unique_ptr<PointerCrossings> crossings_;
    // Stands in for the window hidden at an edge where the window manager
    // refuses the hidden place.
    std::unique_ptr<HidingStandIn> standIn_;
    std::unique_ptr<WindowMover> mover_;
    std::unique_ptr<BarEditor> editor_;
    std::unique_ptr<LauncherShortcut> shortcut_;
    // Opens the clicked entries, with the desktop's start-up feedback.
    std::unique_ptr<EntryLauncher> launcher_;
    // Marks the entries in view whose target is missing: when the bar
    // brings other entries into view (a fill opens its first category too)
    // and when the window comes into view.
    std::unique_ptr<MissingTargetCheck> missingTargets_;
    // Where ShowFromTray last brought the window from, for ToggleView's way
    // back.
    ViewOrigin viewOrigin_ = ViewOrigin::View;
    bool stayOnTop_ = false;
    bool savePosition_ = false;
    bool contextMenuEnabled_ = true;
};

} // namespace tavrin
