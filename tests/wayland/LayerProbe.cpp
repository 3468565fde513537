// A window of the layer-shell plugin for the Wayland tests: a 174×300
// frameless window, a layer surface at the place given on the command
// line, that reports on stdout what it gets and takes commands on stdin:
//   move X Y       moves the window (the plugin re-anchors the surface)
//   layer NAME     top or overlay
//   activate       asks the compositor for the focus (QWindow's
//                  requestActivate: Qt's xdg-shell spends the token in
//                  XDG_ACTIVATION_TOKEN, if the program was given one;
//                  the probe keeps it until then)
//   quit
// It prints "shown", "enter X Y", "leave", "press X Y", "key TEXT",
// "menu shown", "menu chosen", "menu closed", "tooltip shown".
// With --toplevel first it is an ordinary window instead, painted in sway's
// background grey, that reports the keys it gets: another program's
// window, holding the keyboard.

#include "wayland/LayerWindowProperties.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSocketNotifier>
#include <QTextStream>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class Probe : public QWidget {
public:
    explicit Probe(bool toplevel) : toplevel_(toplevel)
    {
        if (!toplevel) {
            setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
            setFixedSize(174, 300);
        }
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (toplevel_) {
            painter.fillRect(rect(), QColor(63, 63, 63));
            return;
        }
        painter.fillRect(rect(), QColor(0, 160, 0));
        painter.fillRect(QRect(0, 0, 4, height()), QColor(200, 0, 0));
        painter.fillRect(QRect(width() - 4, 0, 4, height()), QColor(0, 0, 200));
    }
    void showEvent(QShowEvent *) override { Say(QStringLiteral("shown")); }
    void enterEvent(QEnterEvent *event) override
    {
        Say(QStringLiteral("enter %1 %2").arg(event->position().x()).arg(event->position().y()));
    }
    void leaveEvent(QEvent *) override { Say(QStringLiteral("leave")); }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            Say(QStringLiteral("press %1 %2").arg(event->position().x()).arg(event->position().y()));
    }
    void keyPressEvent(QKeyEvent *event) override { Say(QStringLiteral("key %1").arg(event->text())); }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu menu(this);
        QMenu *more = menu.addMenu(QStringLiteral("More"));
        more->addAction(QStringLiteral("Inner"), [] { Say(QStringLiteral("submenu chosen")); });
        menu.addAction(QStringLiteral("Choose me"), [] { Say(QStringLiteral("menu chosen")); });
        connect(&menu, &QMenu::aboutToShow, [] { Say(QStringLiteral("menu shown")); });
        connect(more, &QMenu::aboutToShow, [] { Say(QStringLiteral("submenu shown")); });
        menu.exec(event->globalPos());
        Say(QStringLiteral("menu closed"));
    }

private:
    bool toplevel_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool toplevel = args.size() >= 2 && args.at(1) == QLatin1String("--toplevel");
    if (toplevel)
        args.removeAt(1);
    // Qt 6.8 spends XDG_ACTIVATION_TOKEN as the window is first shown,
    // before the surface is mapped, where sway 1.10 takes it as the start's
    // notice (the workspace to map on) and gives no focus for it; Qt 6.4
    // spends it only on requestActivate. Held back here, it is spent on
    // "activate" alike on both.
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    Probe probe(toplevel);
    probe.setAttribute(Qt::WA_NativeWindow);
    if (!toplevel)
        probe.windowHandle()->setProperty(tavrin::layershell::LayerSurfaceProperty, true);
    if (args.size() >= 3)
        probe.move(args.at(1).toInt(), args.at(2).toInt());
    probe.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (got <= 0) {
            app.quit();
            return;
        }
        for (const QString &line : QString::fromUtf8(buffer, static_cast<int>(got)).split(QLatin1Char('\n'))) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            if (words[0] == QLatin1String("move") && words.size() == 3) {
                probe.move(words[1].toInt(), words[2].toInt());
                Say(QStringLiteral("moved %1 %2").arg(probe.x()).arg(probe.y()));
            } else if (words[0] == QLatin1String("layer") && words.size() == 2) {
                probe.windowHandle()->setProperty(tavrin::layershell::LayerProperty, words[1]);
            } else if (words[0] == QLatin1String("activate")) {
                if (!token.isEmpty())
                    qputenv("XDG_ACTIVATION_TOKEN", token);
                probe.windowHandle()->requestActivate();
            } else if (words[0] == QLatin1String("quit")) {
                app.quit();
            }
        }
    });
    return app.exec();
}
