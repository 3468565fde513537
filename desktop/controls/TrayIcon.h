#pragma once

// TrayIcon: the program's icon in the notification area, with its tip,
// its menu and click reports.
//
// Clicks: the right button opens the popup menu at the pointer as soon as
// it is pressed. A left click is reported through OnClick only once the
// desktop's double-click time has passed without a second click; a double
// click is reported through OnDblClick and gives no OnClick. Without an
// OnDblClick handler a left click is reported at once.
//
// A tray host is either an XEmbed system tray (the _NET_SYSTEM_TRAY
// selection of the X screen) or a StatusNotifierWatcher on the session bus
// with a host registered (KDE, GNOME's AppIndicator extension, many
// panels). Qt decides between the two once, when the first QSystemTrayIcon
// of the process is made (and when its availability is first asked). So
// the QSystemTrayIcon is made only once a host of either kind is running:
// a host that starts after the launcher (autostart often starts us first)
// then gets the icon of its own kind. Until then the icon waits;
// OnAvailabilityChanged tells when a host comes or goes. With a
// StatusNotifierWatcher the popup menu is handed to Qt, which exports it
// on the bus for the host to show.

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>
#include <memory>

class QMenu;

namespace tavrin {

// Tells single left clicks from double clicks. Fed with the presses of the
// tray icon; reports a single click once the double-click time has run out
// without a second press.
class TrayClickSorter : public QObject {
    Q_OBJECT

public:
    explicit TrayClickSorter(QObject *parent = nullptr);

    // The left button went down on the icon.
    void LeftPressed();
    // The platform recognised a double click.
    void DoubleClicked();
    // The double-click time ran out; the sorter's own timer calls this.
    void WaitOver();

    bool ClickPending() const { return m_waiting.isActive(); }
    // The wait started by the last press, in milliseconds.
    int WaitInterval() const { return m_waiting.interval(); }

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

private:
    QTimer m_waiting;
};

class TrayIcon : public QObject {
    Q_OBJECT

public:
    // When the icon goes up: at once, or when Start() is called (a program
    // that shows its window first and its tray icon after it).
    enum class Begin { Now, OnStart };

    // Shows the icon with the placeholder picture (at once, or from
    // Start()); with a null placeholder a small window pictogram is drawn.
    explicit TrayIcon(const QIcon &placeholder = QIcon(), QObject *parent = nullptr, Begin begin = Begin::Now);
    ~TrayIcon() override;

    void SetIcon(const QIcon &icon);
    QIcon Icon() const { return m_picture; }

    void SetHint(const QString &hint);
    QString Hint() const { return m_hint; }

    // The menu that the right button opens (not owned).
    void SetPopupMenu(QMenu *menu);
    // Or the maker of that menu, asked the first time the menu is needed
    // (opened, or handed to a StatusNotifier host); the menu is not owned.
    void SetPopupMenuMaker(std::function<QMenu *()> make);
    // The menu, made now by the maker if there is one and it was not yet.
    QMenu *PopupMenu();

    // Pops the menu up with its top-left corner at a screen point.
    void ShowMenuAt(const QPoint &globalPos);

    // Whether a tray host of either kind is running on the desktop now.
    static bool IsAvailable();
    static bool XEmbedTrayRunning();
    static bool StatusNotifierHostRunning();
    // Whether the icon was made for a StatusNotifierWatcher.
    bool UsesStatusNotifier() const { return m_statusNotifier; }
    // Takes the icon off the tray for good.
    void Hide();
    // Looks for a tray host, makes the icon when there is one, and keeps
    // looking; once only (a constructor with Begin::Now calls it).
    void Start();
    bool Started() const { return m_started; }
    // What the last check found; asked before Start(), starts first.
    bool Available();

    // The window pictogram used when no placeholder is given.
    static QIcon DrawnPlaceholder();

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(bool available)> OnAvailabilityChanged;

    // Interval of the check for a tray host, in milliseconds.
    static constexpr int kAvailabilityPollMs = 2000;
    // How long the check waits for a StatusNotifierWatcher's answer.
    static constexpr int kWatcherReplyTimeoutMs = 250;

    // The Qt icon, made now if no host has made it come yet.
    QSystemTrayIcon &SystemTrayIcon();
    bool IconMade() const { return m_icon != nullptr; }

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void CheckAvailability();
    void MakeIcon();

    std::unique_ptr<QSystemTrayIcon> m_icon;
    QIcon m_picture;
    QString m_hint;
    bool m_statusNotifier = false;
    bool m_hidden = false;
    QPointer<QMenu> m_popupMenu;
    std::function<QMenu *()> m_makePopupMenu;
    TrayClickSorter m_clicks;
    QTimer m_availabilityPoll;
    bool m_available = false;
    bool m_started = false;
};

} // namespace tavrin
