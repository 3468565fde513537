#include "controls/ControlsAccessible.h"

#include "controls/ImageButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavrin {

namespace {

class ImageButtonAccessible : public QAccessibleWidget {
public:
    explicit ImageButtonAccessible(ImageButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && widget()->isEnabled())
            static_cast<ImageButton *>(widget())->Click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// Frame pictures: nothing to read, nothing to reach.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface *MakeInterface(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("tavrin::ImageButton"))
        return new ImageButtonAccessible(static_cast<ImageButton *>(object));
    if (className == QLatin1String("tavrin::PictureBox"))
        return new DecorationAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void InstallControlsAccessibility()
{
    // Qt keeps a factory once however often it comes, and drops it with
    // the application object: installed at each use, it is there for a
    // later application object too.
    QAccessible::installFactory(MakeInterface);
}

} // namespace tavrin
