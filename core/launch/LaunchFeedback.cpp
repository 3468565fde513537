#include "launch/LaunchFeedback.h"

namespace tavrin {

QProcessEnvironment StartupEnvironment(QProcessEnvironment environment, const QString &id)
{
    const QString variable = QStringLiteral("DESKTOP_STARTUP_ID");
    if (id.isEmpty())
        environment.remove(variable);
    else
        environment.insert(variable, id);
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    return environment;
}

} // namespace tavrin
