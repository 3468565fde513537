#include "wayland/ActivationTokens.h"

#include "wayland/LayerWindow.h"
#include "wayland/LayerWindowProperties.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWindow>

namespace tavrin::wayland {

namespace {

// Watches the window for the plugin's answer to one request.
class Answer : public QObject {
public:
    Answer(QWindow &window, QString number) : window_(window), prefix_(std::move(number) + u' ')
    {
        window_.installEventFilter(this);
    }
    ~Answer() override { window_.removeEventFilter(this); }

    // The token, once the answer came: empty when the plugin had none.
    std::optional<QString> token;

    // Waits for the answer up to `bound`.
    void Wait(std::chrono::milliseconds bound)
    {
        if (token)
            return;
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(bound, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        loop_ = nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName()
                   == layershell::ActivationTokenProperty) {
            const QString answer = window_.property(layershell::ActivationTokenProperty).toString();
            if (answer.startsWith(prefix_)) {
                token = answer.mid(prefix_.size());
                if (loop_ != nullptr)
                    loop_->quit();
            }
        }
        return false;
    }

private:
    QWindow &window_;
    QString prefix_;
    QEventLoop *loop_ = nullptr;
};

} // namespace

std::optional<QString> ActivationTokens::Request(QWindow *window, std::chrono::milliseconds bound, const QString &appId)
{
    if (window == nullptr || !LayerShellSession() || !window->property(layershell::LayerSurfaceProperty).toBool())
        return std::nullopt;
    const QString number = QString::number(++requests_);
    Answer answer(*window, number);
    window->setProperty(layershell::ActivationRequestProperty, appId.isEmpty() ? number : number + u' ' + appId);
    answer.Wait(bound);
    if (!answer.token || answer.token->isEmpty())
        return std::nullopt;
    return answer.token;
}

QStringList TokenEnvironment(const QString &token)
{
    return {QStringLiteral("XDG_ACTIVATION_TOKEN=") + token, QStringLiteral("DESKTOP_STARTUP_ID=") + token};
}

} // namespace tavrin::wayland
