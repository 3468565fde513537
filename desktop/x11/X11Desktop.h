#pragma once

// The launcher's dealings with the X11 desktop: the window's type and
// state as the window manager sees them, where the window really is, the
// work area and screen size, and the hit test under the pointer.
//
// Every function works without X as well (other Qt platforms, such as the
// offscreen one of the tests): it then falls back on what Qt knows.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <vector>

class QWidget;

namespace tavrin::x11 {

// True when the application runs on an X display (the xcb platform).
bool Available();

// Whether an XEmbed system tray owns the _NET_SYSTEM_TRAY_S<n> selection of
// the default screen. Asks the server directly: Qt's own question would fix
// its choice of tray protocol for the rest of the process.
bool SystemTrayRunning();

// Makes a top-level widget a launcher window: a dock-type window, which
// the window manager gives no frame and places exactly where it asks,
// also partly off the screen, and which has no taskbar or pager button.
// Call it before the first show and again before every later show (the
// window manager forgets the window's state each time it is hidden). The
// window's stay-on-top choice (SetStayOnTop) is carried into the state.
void PrepareLauncherWindow(QWidget *window);

// Keeps the window above all others, or returns it to the layer of
// ordinary windows, without re-creating the native window (its shape and
// position stay). Remembered by the window, so PrepareLauncherWindow
// restores it at the next show.
void SetStayOnTop(QWidget *window, bool on);
bool StaysOnTop(const QWidget *window);

// Cuts the window's X shape to `devicePixels`, a region in the server's
// pixels (Qt's own mask is in logical pixels, its steps scaled up).
void SetDeviceShape(QWidget *window, const QRegion &devicePixels);

// Stacks a window the window manager does not manage (override-redirect)
// the way the launcher window stands: above all others when `onTop`, else
// at the bottom, just above the desktop's own window (a window of type
// _NET_WM_WINDOW_TYPE_DESKTOP) when there is one.
void StackUnmanaged(QWidget *window, bool onTop);

// The work area (the screen less panels and docks) of the screen the
// window is on, in logical pixels.
QRect WorkArea(const QWidget *window);

// Size of the primary screen.
QSize PrimaryScreenSize();

// Every monitor (the toolkit's screens) and the primary one, in logical
// pixels.
std::vector<QRect> Monitors();
QRect PrimaryMonitor();

// A point in the toolkit's logical pixels as device pixels of the X
// server, through the monitor that holds it.
QPoint ToDevice(QPoint logical);

// The window's top-left corner as the X server has it (in logical pixels);
// Qt's own idea of the position keeps a requested value even when the
// window manager did not grant it.
QPoint WindowPosition(const QWidget *window);

// Moves a top-level window to `topLeft` (logical pixels) at once, without animation and
// without changing its size; returns when the X server reports the new
// position (or after a short bound when the window manager refuses).
// Snapping is the caller's business.
void MoveWindow(QWidget *window, QPoint topLeft);

// Whether the window holds the X input focus (the focus is on it or on one
// of its children); off X, whether it is Qt's active window. Asks the server,
// so a passive key grab in progress, during which Qt may think the window
// lost the focus, does not count.
bool HasInputFocus(const QWidget *window);

// The pointer position in logical pixels: the logical pixel that holds the
// device pixel under the pointer.
QPoint PointerPosition();

// The object name of our top-level window under a global point, or ""
// when no window of ours is visible there: over another program's window
// covering ours, over the desktop, over a masked-out part of our window.
// An open popup menu is a top-level window of its own, so over it the
// result is the menu's name, never that of the window it belongs to.
QString TopLevelNameAt(QPoint globalPos);

// True when the X server is XWayland, a Wayland compositor's X server (it
// has the XWAYLAND extension, or, before XWayland 23.1, its outputs are
// named XWAYLAND<n>).
bool ThroughXWayland();

} // namespace tavrin::x11
