#pragma once

// The applications installed on this machine, as the desktop's menu lists
// them, and the small interface that lists them.

#include <QString>
#include <QStringList>

#include <vector>

namespace tavrin {

// One visible desktop entry.
struct InstalledApplication {
    QString name;        // its Name in the user's language
    QString desktopFile; // full path of the .desktop file
    QStringList categories;
    // Other words the application is searched by: its untranslated Name,
    // GenericName, Keywords and the program it runs.
    QStringList otherNames = {};
};

class ApplicationSource {
public:
    virtual ~ApplicationSource() = default;
    // Every entry the desktop's menu would show.
    virtual std::vector<InstalledApplication> Applications() const = 0;
};

} // namespace tavrin
