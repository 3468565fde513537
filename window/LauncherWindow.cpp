#include "LauncherWindow.h"

#include "BarEditor.h"
#include "ContextMenu.h"
#include "DefaultLook.h"
#include "DockController.h"
#include "DragWatch.h"
#include "PointerCrossings.h"
#include "EntryLauncher.h"
#include "LauncherShortcut.h"
#include "HidingStandIn.h"
#include "StoreFileWatch.h"
#include "TrayMenu.h"
#include "WindowFrame.h"
#include "bar/EntryHint.h"
#include "docking/Docking.h"
#include "bar/PopulateBar.h"
#include "controls/CjkFont.h"
#include "controls/MessageBoxes.h"
#include "launcherbar/BarPopulationTarget.h"
#include "launcherbar/EntryIcons.h"
#include "launcherbar/LauncherBar.h"
#include "launcherbar/MissingTargetCheck.h"
#include "skins/SkinLoader.h"
#include "startup/CreationSteps.h"
#include "store/LaunchCounts.h"
#include "store/Statements.h"
#include "x11/RoundedOutline.h"
#include "x11/WindowMover.h"
#include "wayland/LayerWindow.h"
#include "x11/WindowPlacement.h"
#include "x11/X11Desktop.h"
#include "x11/X11LaunchFeedback.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace tavrin {

namespace {

// The application id of what a desktop file starts: the file's name
// without ".desktop". None for other targets.
QString DesktopFileAppId(const QString &target)
{
    if (!target.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return {};
    return QFileInfo(target).completeBaseName();
}

} // namespace

LauncherWindow::LauncherWindow()
    : ShowError(ShowErrorBox), ShowLaunchFailure(ShowLaunchNotice),
      autostart_(AutostartEntry::DefaultPath(),
                 AutostartCommand{QCoreApplication::applicationFilePath(), {}, QDir::currentPath()}),
      contextMenu_(std::make_unique<ContextMenu>()), tray_(std::make_unique<TrayMenu>())
{
    setObjectName(QStringLiteral("LauncherWindow"));
    setWindowTitle(QStringLiteral("Tavrin"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(CjkFont());
    resize(InitialWidth, InitialHeight);
    // At a fractional scale Qt asks the window manager for resize steps of
    // the rounded ratio (2 device pixels at 1.5) counted from the base
    // size; from a base of the window's own width the manager keeps all of
    // it (261 device pixels at 1.5, not 260).
    setBaseSize(InitialWidth, 0);
    move(InitialLeft, InitialTop);

    storeWatch_ = new StoreFileWatch(
        QStringLiteral("data.db"), [this] { return ReloadBarIfStoreChanged(); }, this);

    frame_ = std::make_unique<WindowFrame>(*this, *contextMenu_);
    dock_ = std::make_unique<DockController>(static_cast<DockDesktop &>(*this), this);
    // A drag over the window or its stand-in touches it as the pointer does.
    dragWatch_ = std::make_unique<DragWatch>(
        [this](DragEvent event) { Guarded([this, event] { dock_->OnDrag(event); }); }, this);
    crossings_ = std::make_unique<PointerCrossings>(x11::ThroughXWayland(), this);
    standIn_ = std::make_unique<HidingStandIn>(
        *this, [this] { dock_->ResumeDocking(); }, *dragWatch_, *crossings_);
    mover_ = std::make_unique<WindowMover>(this, [this](QPoint requested) { MoveWindow(requested); });
    mover_->SetPressFramePositions(wayland::LayerShellSession());
    editor_ =
        std::make_unique<BarEditor>(*this, store_, frame_->Bar(), [this](const QString &open) { ShowStoredBar(open); });
    shortcut_ = std::make_unique<LauncherShortcut>([this] { Guarded([this] { ToggleView(); }); });
    launcher_ = std::make_unique<EntryLauncher>(
        x11::MakeLaunchFeedback(), [this](bool busy) { frame_->ShowBusyCursor(busy); },
        [this](const QString &target, const QString &reason) {
            ShowLaunchFailure(this, LaunchNoticeText(target, reason));
        });
    missingTargets_ = std::make_unique<MissingTargetCheck>(frame_->Bar(), frame_->EntryPictures());
    WireParts();
    frame_->ApplyDefaultLook();
    frame_->LayOut();
    // The window manager must place this window exactly, also partly off
    // the screen, and never give it a frame or a taskbar button; on a
    // Wayland compositor with the layer shell the window is a layer surface.
    x11::PrepareLauncherWindow(this);
    wayland::PrepareLayerWindow(this, x11::StaysOnTop(this));
    dragWatch_->Watch(*this);
    crossings_->Watch(*this);
}

LauncherWindow::~LauncherWindow()
{
    store_.Close();
}

void LauncherWindow::WireParts()
{
    auto guarded = [this](auto command) { return [this, command] { Guarded(command); }; };

    frame_->OnDragPress = [this](QPoint global) { Guarded([&] { mover_->Press(global); }); };
    frame_->OnDragMove = [this](QPoint global, Qt::MouseButtons buttons) {
        Guarded([&] { mover_->Move(global, buttons); });
    };
    frame_->OnCloseButton = guarded([this] { Quit(); });
    frame_->OnHideButton = guarded([this] { HideToTray(); });

    LauncherBar &bar = frame_->Bar();
    // A click anywhere on the bar lets every category show a selection.
    bar.OnClick = guarded([this] {
        LauncherBar &launcherBar = frame_->Bar();
        for (int i = 0; i < launcherBar.HeaderCount(); ++i)
            launcherBar.Header(i).SetAllowSelected(true);
    });
    bar.OnMouseMove = guarded([this] { dock_->ResumeDocking(); });
    bar.OnEntriesInViewChanged = [this] { missingTargets_->CheckEntriesInView(); };
    bar.LaunchScores = [this] { return launch_counts::Scores(store_, QDateTime::currentDateTime()); };
    bar.AcceptsDrop = [this](const QMimeData &carried) { return TakesDrop(carried); };
    bar.OnDrop = [this](const QMimeData &carried, BarDropPlace place) {
        Guarded([&] {
            if (const std::optional<BarHit> item = LauncherBar::DraggedItem(carried))
                editor_->Arrange(*item, place);
            else
                editor_->AddLinks(LinksOf(carried), place);
        });
    };
    editor_->Guard = [this](const std::function<void()> &work) { Guarded(work); };
    // The editing keys, while the window has the keyboard (and no caption
    // editor takes them).
    const auto key = [this](QKeySequence sequence, std::function<void()> command) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command] { Guarded(command); });
    };
    key(QKeySequence(Qt::Key_F2), [this] { editor_->Rename(CurrentBarItem()); });
    key(QKeySequence(Qt::Key_Delete), [this] { editor_->Remove(CurrentBarItem()); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { editor_->Undo(); });
    // Alt with either Enter key, the main one (Return) or the keypad's.
    key(QKeySequence(Qt::ALT | Qt::Key_Return), [this] { editor_->ShowProperties(CurrentBarItem()); });
    key(QKeySequence(Qt::ALT | Qt::Key_Enter), [this] { editor_->ShowProperties(CurrentBarItem()); });
    key(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { editor_->NewCategory(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_I), [this] { editor_->ImportApplications(); });

    dock_->Guard = [this](const std::function<void()> &tick) { Guarded(tick); };
    dock_->OnCameOutOfHiding = [this] { missingTargets_->CheckEntriesInView(); };
    dock_->ResumeDocking();
    // A monitor that comes, goes or changes may put the window at an edge,
    // or leave it off every monitor.
    const auto monitorsChanged = [this] { Guarded([this] { dock_->MonitorsChanged(); }); };
    const auto watchScreen = [this, monitorsChanged](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, monitorsChanged);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [watchScreen, monitorsChanged](QScreen *screen) {
        watchScreen(screen);
        monitorsChanged();
    });
    // Qt moves the window to another screen object after this signal; the
    // look comes once that is done.
    connect(qApp, &QGuiApplication::screenRemoved, this,
            [this, monitorsChanged] { QTimer::singleShot(0, this, monitorsChanged); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, monitorsChanged);

    tray_->OnShow = guarded([this] { ShowFromTray(); });
    tray_->OnHide = guarded([this] { HideToTray(); });
    tray_->OnQuit = guarded([this] { Quit(); });

    contextMenu_->OnToggleStayOnTop = guarded([this] { ToggleStayOnTop(); });
    contextMenu_->OnToggleSavePosition = guarded([this] { ToggleSavePosition(); });
    contextMenu_->OnToggleAutostart = guarded([this] { ToggleAutostart(); });
    contextMenu_->OnChooseSkin = [this](std::size_t index) { Guarded([this, index] { ChooseSkin(index); }); };
    contextMenu_->OnQuit = guarded([this] { Quit(); });
}

void LauncherWindow::Guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (...) {
        ShowError(this, CurrentExceptionMessage());
    }
}

void LauncherWindow::SetUpFromStore()
{
    const std::vector<CreationStep> steps = {
        {QStringLiteral("open store"), [this] { store_.Open(QStringLiteral("data.db")); }, false},
        {QStringLiteral("settings"), [this] { LoadSettings(store_, *this); }, false},
        {QStringLiteral("reachable place"), [this] { MoveToDefaultPlaceIfUnreachable(); }, false},
        {QStringLiteral("outline"), [this] { ApplyRoundedOutline(this); }, false},
        {QStringLiteral("skin"), [this] { InitSkins(*this, currentSkinName_); }, true},
        {QStringLiteral("bar"),
         [this] {
             FillBarOpenCategory();
             storeChanges_.MarkSeen();
             storeWatch_->Start();
         },
         false},
        {QStringLiteral("tray"), [this] { tray_->SetIconAndTip(ApplicationIcon(), frame_->Title()); }, false},
    };
    if (const std::optional<QString> error = RunCreationSteps(steps))
        ShowError(this, *error);
}

// A saved place from which the window could not be brought back (no part
// of it on the screen) gives way to the default place.
void LauncherWindow::MoveToDefaultPlaceIfUnreachable()
{
    const QPoint position = WindowPos();
    if (ReachableOnScreen(WindowBox{position.x(), position.y(), width(), height()}, Monitors()))
        return;
    const QRect primary = PrimaryMonitor();
    SetWindowTop(primary.y() + DefaultTop);
    SetWindowLeft(primary.x() + primary.width() - width() - DefaultRightGap);
}

// The whole bar is read again inside one read transaction: the store is
// seen as one state, and a store another program holds locked fails the
// first read, before the bar is touched; the next look tries again. Such
// failures show no box: the bar keeps showing what it showed.
bool LauncherWindow::ReloadBarIfStoreChanged()
{
    if (!store_.Connected())
        return true;
    try {
        if (!storeChanges_.ChangedSinceSeen())
            return true;
        const LauncherBar &bar = frame_->Bar();
        const int open = bar.ActiveHeader();
        ReloadBar(open >= 0 ? bar.Header(open).Caption : QString(), open, bar.ScrollOffset());
        return true;
    } catch (const StoreError &) {
        return false; // tried again at the next look
    }
}

void LauncherWindow::ReloadBar(const QString &openCaption, int openIndex, int scroll)
{
    LauncherBar &bar = frame_->Bar();
    store_.InTransaction([&] {
        // The first read takes the read lock; the statement is done
        // before the bar is filled, which needs none of ours in progress.
        store_.Prepare(sql::ScanCategories)->Next();
        pendingEntries_.reset();
        bar.Clear();
        frame_->EntryPictures().Clear();
        FillBar();
        storeChanges_.MarkSeen();
    });
    // The same category open again: by its caption, else by its place.
    int reopen = std::min(openIndex, bar.HeaderCount() - 1);
    for (int i = 0; !openCaption.isNull() && i < bar.HeaderCount(); ++i) {
        if (bar.Header(i).Caption == openCaption) {
            reopen = i;
            break;
        }
    }
    bar.SetActiveHeader(reopen);
    bar.SetScrollOffset(scroll);
}

// After a change of our own: the bar shows the store as it now is, with
// `openCaption` open (the category the change was made in).
void LauncherWindow::ShowStoredBar(const QString &openCaption)
{
    const LauncherBar &bar = frame_->Bar();
    const int open = bar.ActiveHeader();
    const bool same = open >= 0 && bar.Header(open).Caption == openCaption;
    ReloadBar(openCaption, open, same ? bar.ScrollOffset() : 0);
}

// ---- dropping onto the bar -----------------------------------------------------

bool LauncherWindow::TakesDrop(const QMimeData &carried) const
{
    return store_.Connected() && !LinksOf(carried).empty();
}

std::vector<DroppedLink> LauncherWindow::LinksOf(const QMimeData &carried)
{
    return ParseDroppedLinks(carried.data(QStringLiteral("text/uri-list")),
                             carried.data(QStringLiteral("text/x-moz-url")), carried.text());
}

// Runs `fill` on the bar, its pictures and clicks wired to this window.
void LauncherWindow::FillBarWith(const std::function<void(BarBuilder &)> &fill)
{
    EntryIcons icons(frame_->EntryPictures(), frame_->StockPictures());
    BarPopulationTarget target(frame_->Bar(), frame_->EntryPictures(), icons,
                               [this](BarEntry *entry) { LaunchEntry(entry); });
    fill(target);
}

void LauncherWindow::FillBar()
{
    FillBarWith([this](BarBuilder &bar) { PopulateBar(store_, bar); });
}

void LauncherWindow::FillBarOpenCategory()
{
    FillBarWith([this](BarBuilder &bar) { pendingEntries_ = PopulateBarOpenCategory(store_, bar); });
}

void LauncherWindow::FillRemainingEntries()
{
    if (!pendingEntries_)
        return;
    const PendingEntries pending = std::move(*pendingEntries_);
    pendingEntries_.reset();
    FillBarWith([this, &pending](BarBuilder &bar) { PopulateRemainingEntries(store_, bar, pending); });
    // The category open now may be one whose entries came only now.
    missingTargets_->CheckEntriesInView();
}

// ---- showing and closing ---------------------------------------------------

// The entries of the closed categories, the tray icon and the shortcut keys
// come right after the window's first picture reached the screen (the
// expose that paints it is handled before the queued start), or a second
// after this at the latest: a window placed where nothing of it is exposed
// gets no picture to wait for.
void LauncherWindow::FinishStartAfterFirstPaint()
{
    QWindow *window = windowHandle();
    if (window == nullptr) {
        FinishStart();
        return;
    }
    window->installEventFilter(this);
    QTimer::singleShot(FinishStartLatestMs, this, [this] { FinishStart(); });
}

void LauncherWindow::FinishStart()
{
    if (startFinished_)
        return;
    startFinished_ = true;
    if (QWindow *window = windowHandle())
        window->removeEventFilter(this);
    // The other categories' entries first: the user may open one soon.
    Guarded([this] { FillRemainingEntries(); });
    Guarded([this] {
        tray_->StartIcon();
        LoadShortcut();
    });
}

bool LauncherWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        QTimer::singleShot(0, this, [this] { FinishStart(); });
    return QWidget::eventFilter(watched, event);
}

void LauncherWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // No taskbar button, ever; and the stay-on-top state survives the
    // window manager forgetting it on every unmap: the preparation asks for
    // both again once the window is mapped.
    x11::PrepareLauncherWindow(this);
    wayland::PrepareLayerWindow(this, x11::StaysOnTop(this));
    GiveBarTheKeyboard();
    missingTargets_->CheckEntriesInView();
}

void LauncherWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape sends a docked window to its hidden place at once; a floating
    // one stays.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Guarded([this] { dock_->HideCommand(); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool LauncherWindow::SaveBeforeClosing()
{
    if (savePosition_) {
        const QPoint position = WindowPos();
        store_.ExecuteWrite(sql::SavePosition, {QString::number(position.y()), QString::number(position.x())});
    }
    store_.Close();
    return true;
}

void LauncherWindow::closeEvent(QCloseEvent *event)
{
    bool saved = false;
    Guarded([&] { saved = SaveBeforeClosing(); });
    if (!saved) {
        // The position could not be stored: the window and the store stay
        // open, and the next close tries again.
        event->ignore();
        return;
    }
    event->accept();
    dock_->Stop();
    standIn_->Dismiss();
    tray_->HideIcon();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void LauncherWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    frame_->LayOut();
    dock_->WindowMoved();
}

// The dock ticks rest while the window floats; any move (a drag, the
// program, the window manager) may dock it.
void LauncherWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    dock_->WindowMoved();
}

void LauncherWindow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    dock_->ResumeDocking();
}

// A Wayland client hears of the pointer only over its own surfaces, and
// at once: there the leave starts the hide delay itself (the first look
// comes now), instead of the next hover tick finding the pointer gone up
// to a tick later.
void LauncherWindow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (wayland::LayerShellSession())
        dock_->PointerLeft();
}

void LauncherWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (contextMenuEnabled_) {
        // The autostart entry may have been changed by the session's own
        // settings meanwhile: the mark shows the file as it is now.
        contextMenu_->SetAutostartChecked(autostart_.Enabled());
        contextMenu_->SetItemCommands(BarCommandsAt(event->globalPos()));
        contextMenu_->PopUp(event->globalPos());
    }
    event->accept();
}

BarHit LauncherWindow::CurrentBarItem() const
{
    const LauncherBar &bar = frame_->Bar();
    const auto isItem = [](const BarHit &item) {
        return item.kind == BarHit::Kind::Header || item.kind == BarHit::Kind::Button;
    };
    const BarHit hovered = bar.HoveredItem();
    const BarHit focused = bar.hasFocus() ? bar.FocusedItem() : BarHit{};
    if (isItem(focused) && (bar.KeyboardUsedLast() || !isItem(hovered)))
        return focused;
    if (isItem(hovered))
        return hovered;
    if (const BarEntry *selected = bar.SelectedButton())
        return BarHit{BarHit::Kind::Button, selected->Header().Index(), selected->Index()};
    return BarHit{};
}

std::vector<ItemCommand> LauncherWindow::BarCommandsAt(QPoint globalPos)
{
    const LauncherBar &bar = frame_->Bar();
    const QPoint point = bar.mapFromGlobal(globalPos);
    if (!bar.rect().contains(point) || !store_.Connected())
        return {};
    const BarHit item = bar.HitTest(point);
    const auto command = [this](const char *caption, const char *name, QKeySequence keys, bool enabled,
                                std::function<void()> run) {
        return ItemCommand{QCoreApplication::translate("LauncherWindow", caption), QString::fromLatin1(name), keys,
                           enabled, [this, run] { Guarded(run); }};
    };
    std::vector<ItemCommand> commands;
    if (item.kind == BarHit::Kind::Button) {
        commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "重命名"), "renameAction",
                                   QKeySequence(Qt::Key_F2), true, [this, item] { editor_->Rename(item); }));
        // Shown as "Alt+Enter", the name on the keys.
        commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "属性…"), "propertiesAction",
                                   QKeySequence(Qt::ALT | Qt::Key_Enter), true,
                                   [this, item] { editor_->ShowProperties(item); }));
        commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "删除"), "removeAction",
                                   QKeySequence(Qt::Key_Delete), true, [this, item] { editor_->Remove(item); }));
    } else if (item.kind == BarHit::Kind::Header) {
        commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "重命名分类"), "renameAction",
                                   QKeySequence(Qt::Key_F2), true, [this, item] { editor_->Rename(item); }));
        commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "删除分类"), "removeAction",
                                   QKeySequence(Qt::Key_Delete), true, [this, item] { editor_->Remove(item); }));
    }
    commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "新建分类"), "newCategoryAction",
                               QKeySequence(Qt::CTRL | Qt::Key_N), true, [this] { editor_->NewCategory(); }));
    commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "导入应用程序…"), "importAction",
                               QKeySequence(Qt::CTRL | Qt::Key_I), true, [this] { editor_->ImportApplications(); }));
    commands.push_back(command(QT_TRANSLATE_NOOP("LauncherWindow", "撤销删除"), "undoAction",
                               QKeySequence(Qt::CTRL | Qt::Key_Z), editor_->CanUndo(), [this] { editor_->Undo(); }));
    return commands;
}

// ---- commands ----------------------------------------------------------------

void LauncherWindow::ShowFromTray()
{
    ComeIntoView([this] { dock_->ShowCommand(); });
}

void LauncherWindow::ComeIntoView(const std::function<void()> &place)
{
    const ViewOrigin origin = OriginOf(OnScreen(), CurrentBox(), CurrentLayout());
    // A window already in view keeps the way back it came by.
    if (origin != ViewOrigin::View)
        viewOrigin_ = origin;
    place();
    show();
    raise();
    activateWindow();
    wayland::LendKeyboard(this);
    GiveBarTheKeyboard();
}

// The first focus after the window comes into view: the open category's
// first entry.
void LauncherWindow::GiveBarTheKeyboard()
{
    LauncherBar &bar = frame_->Bar();
    bar.setFocus(Qt::ActiveWindowFocusReason);
    bar.FocusFirstEntry();
}

// The window in its hidden place is on the screen also while the stand-in
// shows it there (the window itself is withdrawn then).
bool LauncherWindow::OnScreen() const
{
    return isVisible() || standIn_->Active();
}

WindowBox LauncherWindow::CurrentBox() const
{
    const QPoint position = WindowPosition();
    return WindowBox{position.x(), position.y(), width(), height()};
}

MonitorLayout LauncherWindow::CurrentLayout() const
{
    return LayoutFor(CurrentBox(), Monitors(), PrimaryMonitor());
}

void LauncherWindow::ToggleView()
{
    ViewState state;
    state.shown = OnScreen();
    state.focused = isVisible() && x11::HasInputFocus(this);
    state.box = CurrentBox();
    state.layout = CurrentLayout();
    state.trayAvailable = TrayAvailable();
    state.origin = viewOrigin_;
    switch (ToggleActionFor(state)) {
    case ToggleAction::Bring: ComeIntoView([this] { dock_->BringCommand(); }); break;
    case ToggleAction::HideAtEdge: dock_->HideCommand(); break;
    case ToggleAction::HideToTray: HideToTray(); break;
    case ToggleAction::Nothing: break;
    }
}

void LauncherWindow::LoadShortcut()
{
    // The global shortcut is an X11 key grab: a Wayland compositor serves
    // none to its native clients.
    if (wayland::LayerShellSession()) {
        std::fprintf(stderr, "tavrin: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "LauncherWindow", "no global shortcut on Wayland: bind \"tavrin --toggle\" to a key in the "
                                           "desktop's own shortcut settings")));
        return;
    }
    shortcut_->Load(QDir::currentPath());
}

bool LauncherWindow::TrayAvailable() const
{
    return tray_->Available();
}

void LauncherWindow::HideToTray()
{
    // With no tray to come back from, hiding would lose the window: it
    // stays where it is.
    if (!TrayAvailable())
        return;
    standIn_->Dismiss();
    hide();
}

void LauncherWindow::Quit()
{
    close();
}

void LauncherWindow::ToggleStayOnTop()
{
    stayOnTop_ = !stayOnTop_;
    x11::SetStayOnTop(this, stayOnTop_);
    wayland::SetLayerStaysOnTop(this, stayOnTop_);
    contextMenu_->SetStayOnTopChecked(stayOnTop_);
    store_.ExecuteWrite(sql::SetStayOnTop(stayOnTop_));
}

void LauncherWindow::ToggleSavePosition()
{
    savePosition_ = !savePosition_;
    contextMenu_->SetSavePositionChecked(savePosition_);
    store_.ExecuteWrite(sql::SetSavePosition(savePosition_));
}

void LauncherWindow::ToggleAutostart()
{
    const std::optional<QString> error = autostart_.SetEnabled(!autostart_.Enabled());
    contextMenu_->SetAutostartChecked(autostart_.Enabled());
    if (error)
        ShowError(this, QCoreApplication::translate("LauncherWindow", "无法更改登录时启动（%1）：%2")
                            .arg(autostart_.FilePath(), *error));
}

void LauncherWindow::SetAutostart(AutostartEntry entry)
{
    autostart_ = std::move(entry);
}

void LauncherWindow::ChooseSkin(std::size_t index)
{
    if (index >= SkinCatalogue().size())
        return;
    tavrin::ChooseSkin(*this, store_, currentSkinName_, SkinCatalogue()[index].name);
}

void LauncherWindow::LaunchEntry(const BarEntry *entry)
{
    if (entry == nullptr)
        return;
    const QString target = EntryTarget(entry->Hint);
    // The compositor answers within a few milliseconds, or not at all.
    QStringList environment;
    if (const std::optional<QString> token =
            activationTokens_.Request(windowHandle(), std::chrono::milliseconds(200), DesktopFileAppId(target)))
        environment = wayland::TokenEnvironment(*token);
    const QString hint = entry->Hint;
    launcher_->Launch(target, EntryParameters(hint), entry->Caption, environment);
    // Counted for the find's ranking; a store that cannot take it now
    // (read-only, locked) leaves it out without a word.
    launch_counts::CountStart(store_, hint, QDateTime::currentDateTime());
}

// ---- state -------------------------------------------------------------------

QString LauncherWindow::Title() const
{
    return frame_->Title();
}

QPoint LauncherWindow::WindowPos() const
{
    return standIn_->Position();
}

void LauncherWindow::MoveWindow(QPoint topLeft)
{
    MoveSnapped(this, topLeft);
}

// ---- SettingsWindow ------------------------------------------------------------

void LauncherWindow::SetTitleText(const QString &text)
{
    frame_->SetTitle(text);
    // Screen readers name the window by the title it shows.
    setAccessibleName(text);
}

void LauncherWindow::SetCurrentSkinName(const QString &name)
{
    currentSkinName_ = name;
}

void LauncherWindow::SetWindowHeight(int height)
{
    // Heights the window system cannot take are clamped, not refused.
    setFixedHeight(std::clamp(height, 1, 32767));
    frame_->LayOut();
}

void LauncherWindow::SetWindowTop(int top)
{
    MoveWindow(QPoint(WindowPos().x(), top));
}

void LauncherWindow::SetWindowLeft(int left)
{
    MoveWindow(QPoint(left, WindowPos().y()));
}

int LauncherWindow::WindowWidth() const
{
    return width();
}

// The default place is measured from the primary monitor's right edge.
int LauncherWindow::PrimaryScreenWidth() const
{
    const QRect primary = PrimaryMonitor();
    return primary.x() + primary.width();
}

void LauncherWindow::RemoveContextMenu()
{
    contextMenuEnabled_ = false;
}

// ---- SkinMenuWindow ------------------------------------------------------------

void LauncherWindow::EnableSkinSubmenu()
{
    contextMenu_->EnableSkinSubmenu();
}

void LauncherWindow::CheckSkinItem(std::size_t index)
{
    contextMenu_->CheckSkinItem(index);
}

void LauncherWindow::ApplySkin(const QString &name, bool repaintBar)
{
    LoadSkin(*frame_, name, repaintBar);
}

// ---- DockDesktop ---------------------------------------------------------------

// The dock ticks use the position the window already knows from the window
// system's configure events (kept right also when the window manager places
// the frame late), so that a tick asks the server nothing but, where the
// rule needs it, the pointer.
QPoint LauncherWindow::WindowPosition() const
{
    return standIn_->Active() ? standIn_->Position() : pos();
}

QSize LauncherWindow::WindowSize() const
{
    return size();
}

std::vector<QRect> LauncherWindow::Monitors() const
{
    return x11::Monitors();
}

QRect LauncherWindow::PrimaryMonitor() const
{
    return x11::PrimaryMonitor();
}

bool LauncherWindow::PointerOverWindow() const
{
    // A Wayland client learns where the pointer is only while it is over
    // one of its surfaces: the enter and leave events say it.
    if (wayland::LayerShellSession())
        return testAttribute(Qt::WA_UnderMouse);
    // Outside the window's rectangle the pointer cannot be over it; only
    // inside does the window under the pointer need finding (more server
    // round trips). Through XWayland the position may be the last one the
    // server saw before the pointer went to a native Wayland window: the
    // crossing events say whether it still holds.
    const QPoint pointer = x11::PointerPosition();
    if (standIn_->Active())
        return standIn_->PointerOver(pointer);
    if (!QRect(pos(), size()).contains(pointer) || !crossings_->QueryHolds(*this))
        return false;
    return x11::TopLevelNameAt(pointer) == objectName();
}

void LauncherWindow::MoveWindowTo(QPoint topLeft)
{
    standIn_->MoveTo(topLeft);
}

} // namespace tavrin
