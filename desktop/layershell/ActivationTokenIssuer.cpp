#include "ActivationTokenIssuer.h"

#include "wayland/LayerWindowProperties.h"

#include <QtWaylandClient/private/qwaylanddisplay_p.h>
#include <QtWaylandClient/private/qwaylandinputdevice_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>

#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace tavrin::layershell {

// One request on its way: the window to answer and the request's number.
class ActivationTokenIssuer::Token : public QtWayland::xdg_activation_token_v1 {
public:
    Token(ActivationTokenIssuer &issuer, QWindow *window, QString number)
        : issuer_(issuer), window_(window), number_(std::move(number))
    {
    }
    ~Token() override
    {
        if (isInitialized())
            destroy();
    }

    void Reply(const QString &value)
    {
        if (window_ != nullptr)
            window_->setProperty(ActivationTokenProperty, number_ + u' ' + value);
    }

protected:
    void xdg_activation_token_v1_done(const QString &value) override { issuer_.Done(*this, value); }

private:
    ActivationTokenIssuer &issuer_;
    QPointer<QWindow> window_;
    QString number_;
};

ActivationTokenIssuer::ActivationTokenIssuer() : QWaylandClientExtensionTemplate<ActivationTokenIssuer>(1) {}

ActivationTokenIssuer::~ActivationTokenIssuer()
{
    pending_.clear();
    if (isActive())
        destroy();
}

void ActivationTokenIssuer::Answer(QtWaylandClient::QWaylandWindow &window)
{
    QWindow *qwindow = window.window();
    const QString request = qwindow->property(ActivationRequestProperty).toString();
    const QString number = request.section(u' ', 0, 0);
    const QString appId = request.section(u' ', 1);
    auto token = std::make_unique<Token>(*this, qwindow, number);
    ::wl_surface *surface = window.wlSurface();
    if (!isActive() || surface == nullptr) {
        token->Reply(QString());
        return;
    }
    token->init(get_activation_token());
    QtWaylandClient::QWaylandDisplay *display = window.display();
    if (QtWaylandClient::QWaylandInputDevice *seat = display->lastInputDevice())
        token->set_serial(display->lastInputSerial(), seat->wl_seat());
    token->set_surface(surface);
    if (!appId.isEmpty())
        token->set_app_id(appId);
    token->commit();
    pending_.push_back(std::move(token));
}

void ActivationTokenIssuer::Done(Token &token, const QString &value)
{
    const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto &t) { return t.get() == &token; });
    if (it == pending_.end())
        return;
    // Ended once answered: the answer may start a program, or another
    // request, before this returns.
    const std::unique_ptr<Token> done = std::move(*it);
    pending_.erase(it);
    done->Reply(value);
}

} // namespace tavrin::layershell
