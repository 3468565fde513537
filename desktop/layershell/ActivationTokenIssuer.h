#pragma once

// Activation tokens (xdg-activation) for the programs the layer surface's
// window starts: with one in its environment a started program may take
// the focus, the compositor knowing it answers the user's click. The
// window asks through its ActivationRequestProperty and finds the answer
// in its ActivationTokenProperty (LayerWindowProperties.h). A token is
// made from the surface and the last input event Qt saw (its serial and
// seat); the compositor decides whether that event earns the focus.

#include "qwayland-xdg-activation-v1.h"

#include <QtWaylandClient/qwaylandclientextension.h>

#include <QString>

#include <memory>
#include <vector>

namespace QtWaylandClient {
class QWaylandWindow;
}

namespace tavrin::layershell {

class ActivationTokenIssuer : public QWaylandClientExtensionTemplate<ActivationTokenIssuer>,
                              public QtWayland::xdg_activation_v1 {
public:
    ActivationTokenIssuer();
    ~ActivationTokenIssuer() override;

    // Binds the compositor's xdg_activation_v1, when it offers one.
    void Start() { initialize(); }

    // Answers the request the window's ActivationRequestProperty holds:
    // asks the compositor and answers when its token comes, or answers
    // with no token at once when the compositor cannot make one.
    void Answer(QtWaylandClient::QWaylandWindow &window);

private:
    class Token;
    void Done(Token &token, const QString &value);

    std::vector<std::unique_ptr<Token>> pending_;
};

} // namespace tavrin::layershell
