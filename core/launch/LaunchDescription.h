#pragma once

// What the desktop's start-up feedback says of a launch: the program that
// starts and, for a desktop entry, its name, icon and window class.

#include "bar/LaunchPlan.h"

#include <QString>

#include <optional>

namespace tavrin {

struct LaunchDescription {
    QString name;    // what the desktop shows while the program starts
    QString bin;     // the file name of the program that starts
    QString icon;    // the desktop entry's Icon; may be empty
    QString wmClass; // the desktop entry's StartupWMClass; may be empty
    // False when the desktop entry says the program does not work with
    // start-up feedback at all (StartupNotify=false).
    bool feedback = true;
    bool operator==(const LaunchDescription &) const = default;
};

// Describes what PlanLaunch starts for the target: none when it starts
// nothing. The program is the first command's; a desktop entry file (also
// one of Type=Link) gives the name, icon and window class; otherwise the
// caption (the entry's text on the bar, trimmed) names the launch, or the
// program's file name when the caption is empty.
std::optional<LaunchDescription> DescribeLaunch(const QString &target, const QString &parameters,
                                                const QString &caption, const LaunchEnvironment &environment);

// The same for the commands already planned for the target.
std::optional<LaunchDescription> DescribeLaunch(const std::vector<LaunchCommand> &commands, const QString &target,
                                                const QString &caption, const LaunchEnvironment &environment);

} // namespace tavrin
