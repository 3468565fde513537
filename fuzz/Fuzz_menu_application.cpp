// The text of a desktop entry file as the installed applications' list
// reads it: GLib's key file reader and the menu's rules on top of it.
#include "FuzzInput.h"

#include "apps/DesktopApplications.h"

using tavrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text = tavrin::fuzz::InputBytes(data, size);
    const QString path = QStringLiteral("/apps/fuzz.desktop");
    const std::optional<tavrin::InstalledApplication> application =
        tavrin::MenuApplication(path, text, {QStringLiteral("GNOME"), QStringLiteral("X-Fuzz")});
    if (!application)
        return 0;
    Check(text.contains("[Desktop Entry]"), "an application from a text without its group");
    Check(application->desktopFile == path, "the application's file is not the one read");
    Check(!application->name.isEmpty(), "an application without a name");
    Check(!application->otherNames.contains(application->name), "the shown name among the other names");
    for (const QString &category : application->categories)
        Check(!category.isEmpty() && !category.contains(u';'), "an empty or unsplit category");
    return 0;
}
