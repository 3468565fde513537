// A window that starts a drag, as a file manager or a browser does, for the
// drop tests on the test desktop.
//
// usage: drag_source FORMAT FILE [FORMAT FILE ...]
// Shows a 160 x 100 window titled "drag source". A left press in it starts
// a drag carrying each FILE's bytes as data of its FORMAT (for example
// text/uri-list), offering copy. When the drag ends the program prints
// "dropped" (the target took it) or "refused" and keeps running, as a file
// manager does: on X11 the target fetches the data from the source after
// the drop, so the source must still be there to answer. End it with a
// signal.

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(std::vector<std::pair<QString, QByteArray>> formats) : formats_(std::move(formats))
    {
        setWindowTitle(QStringLiteral("drag source"));
        resize(160, 100);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto *carried = new QMimeData;
        for (const auto &[format, bytes] : formats_)
            carried->setData(format, bytes);
        // On the heap: after the drop the X11 drag keeps the object to answer
        // the target's requests for the data, and deletes it itself.
        auto *drag = new QDrag(this);
        drag->setMimeData(carried);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        const bool dropped = action != Qt::IgnoreAction;
        std::printf("%s\n", dropped ? "dropped" : "refused");
        std::fflush(stdout);
    }

private:
    std::vector<std::pair<QString, QByteArray>> formats_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() % 2 != 0) {
        std::fprintf(stderr, "usage: drag_source FORMAT FILE [FORMAT FILE ...]\n");
        return 2;
    }
    std::vector<std::pair<QString, QByteArray>> formats;
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        QFile file(arguments[i + 1]);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "drag_source: cannot read %s\n", qPrintable(arguments[i + 1]));
            return 2;
        }
        formats.emplace_back(arguments[i], file.readAll());
    }
    DragSource window(std::move(formats));
    window.show();
    return QApplication::exec();
}
