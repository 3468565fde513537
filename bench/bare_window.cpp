// The references for the start-up benchmark: a plain Qt Widgets window of
// the launcher's size, nothing else; with --cjk-label the same window
// showing one label of Chinese text in WenQuanYi Zen Hei, the floor for
// any Qt program that shows Chinese text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    const bool cjkLabel = argc > 1 && std::strcmp(argv[1], "--cjk-label") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(cjkLabel ? QStringLiteral("BareCjkWindow") : QStringLiteral("BareWindow"));
    window.resize(174, 673);
    if (cjkLabel) {
        auto *label = new QLabel(QStringLiteral("常用程序 启动器"), &window);
        label->setFont(QFont(QStringLiteral("WenQuanYi Zen Hei"), 9));
        label->move(8, 8);
    }
    window.show();
    return app.exec();
}
