#include "controls/TrayIcon.h"

#include "x11/X11Desktop.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyleHints>

#include <utility>

namespace tavrin {

TrayClickSorter::TrayClickSorter(QObject *parent) : QObject(parent)
{
    m_waiting.setSingleShot(true);
    connect(&m_waiting, &QTimer::timeout, this, &TrayClickSorter::WaitOver);
}

void TrayClickSorter::LeftPressed()
{
    if (!OnDblClick) {
        if (OnClick)
            OnClick();
        return;
    }
    m_waiting.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void TrayClickSorter::DoubleClicked()
{
    m_waiting.stop();
    if (OnDblClick)
        OnDblClick();
}

void TrayClickSorter::WaitOver()
{
    m_waiting.stop();
    if (OnClick)
        OnClick();
}

TrayIcon::TrayIcon(const QIcon &placeholder, QObject *parent, Begin begin)
    : QObject(parent), m_picture(placeholder.isNull() ? DrawnPlaceholder() : placeholder)
{
    m_clicks.OnClick = [this] {
        if (OnClick)
            OnClick();
    };
    m_clicks.OnDblClick = [this] {
        if (OnDblClick)
            OnDblClick();
    };
    connect(&m_availabilityPoll, &QTimer::timeout, this, &TrayIcon::CheckAvailability);
    if (begin == Begin::Now)
        Start();
}

void TrayIcon::Start()
{
    if (m_started)
        return;
    m_started = true;
    m_available = IsAvailable();
    if (m_available && !m_icon)
        MakeIcon();
    m_availabilityPoll.start(kAvailabilityPollMs);
}

bool TrayIcon::Available()
{
    Start();
    return m_available;
}

TrayIcon::~TrayIcon()
{
    m_availabilityPoll.stop();
    if (m_icon)
        m_icon->hide();
}

void TrayIcon::MakeIcon()
{
    // Asked right before Qt asks the same question.
    m_statusNotifier = StatusNotifierHostRunning();
    m_icon = std::make_unique<QSystemTrayIcon>();
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
    m_icon->setIcon(m_picture);
    m_icon->setToolTip(m_hint);
    if (m_statusNotifier)
        if (QMenu *menu = PopupMenu())
            m_icon->setContextMenu(menu);
    if (!m_hidden)
        m_icon->show();
}

QSystemTrayIcon &TrayIcon::SystemTrayIcon()
{
    if (!m_icon)
        MakeIcon();
    return *m_icon;
}

void TrayIcon::SetIcon(const QIcon &icon)
{
    m_picture = icon;
    if (m_icon)
        m_icon->setIcon(icon);
}

void TrayIcon::SetHint(const QString &hint)
{
    m_hint = hint;
    if (m_icon)
        m_icon->setToolTip(hint);
}

void TrayIcon::SetPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
    m_makePopupMenu = nullptr;
    if (m_icon && m_statusNotifier)
        m_icon->setContextMenu(menu);
}

void TrayIcon::SetPopupMenuMaker(std::function<QMenu *()> make)
{
    m_popupMenu = nullptr;
    m_makePopupMenu = std::move(make);
    if (m_icon && m_statusNotifier)
        m_icon->setContextMenu(PopupMenu());
}

QMenu *TrayIcon::PopupMenu()
{
    if (m_popupMenu == nullptr && m_makePopupMenu)
        m_popupMenu = m_makePopupMenu();
    return m_popupMenu;
}

void TrayIcon::ShowMenuAt(const QPoint &globalPos)
{
    if (QMenu *menu = PopupMenu())
        menu->popup(globalPos);
}

void TrayIcon::Hide()
{
    m_hidden = true;
    if (m_icon)
        m_icon->hide();
}

bool TrayIcon::IsAvailable()
{
    return XEmbedTrayRunning() || StatusNotifierHostRunning();
}

bool TrayIcon::XEmbedTrayRunning()
{
    return x11::SystemTrayRunning();
}

// One question to the watcher, answered by the bus itself when no watcher
// runs: the check runs on every poll, on the interface's thread.
bool TrayIcon::StatusNotifierHostRunning()
{
    static const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage get =
        QDBusMessage::createMethodCall(watcherService, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    get.setAutoStartService(false);
    const QDBusMessage reply = bus.call(get, QDBus::Block, kWatcherReplyTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger: m_clicks.LeftPressed(); break;
    case QSystemTrayIcon::DoubleClick: m_clicks.DoubleClicked(); break;
    case QSystemTrayIcon::Context:
        // On an XEmbed tray the menu is not handed to
        // QSystemTrayIcon::setContextMenu, which would open it a second
        // time; a StatusNotifier host shows the exported menu itself.
        if (!m_statusNotifier)
            ShowMenuAt(QCursor::pos());
        break;
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown: break;
    }
}

void TrayIcon::CheckAvailability()
{
    const bool available = IsAvailable();
    if (available == m_available)
        return;
    m_available = available;
    if (available && !m_icon) {
        MakeIcon();
    } else if (available && m_icon->isVisible()) {
        // Embed the icon into the host that just appeared.
        m_icon->hide();
        m_icon->show();
    }
    if (OnAvailabilityChanged)
        OnAvailabilityChanged(available);
}

QIcon TrayIcon::DrawnPlaceholder()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A window: grey frame with a darker title bar.
    painter.fillRect(2, 4, 28, 24, QColor(0x9A, 0x9A, 0x9A));
    painter.fillRect(3, 5, 26, 3, QColor(0x5E, 0x6E, 0x80));
    painter.fillRect(3, 8, 26, 19, QColor(0xF4, 0xF4, 0xF4));
    // A blue-green picture panel on the left.
    painter.fillRect(5, 10, 10, 15, QColor(0x2A, 0x9D, 0x8F));
    painter.fillRect(6, 18, 8, 6, QColor(0x3C, 0x7D, 0xC8));
    // Text lines on the right.
    for (int line = 0; line < 5; ++line)
        painter.fillRect(17, 11 + line * 3, line % 2 == 0 ? 10 : 8, 1, QColor(0x60, 0x60, 0x60));
    painter.end();
    return QIcon(pixmap);
}

} // namespace tavrin
