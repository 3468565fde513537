#include "launch/LaunchFeedback.h"

namespace tavrin {

QProcessEnvironment StartupEnvironment(QProcessEnvironment environment, const QString &id)
{
    const QString variable = QStringLiteral("DESKTOP_STARTUP_ID");
    if (id.isEmpty())
        environment.remove(variable);
    else
        environment.insert(variable, id);
    return environment;
}

} // namespace tavrin
