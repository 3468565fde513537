#pragma once

// The command line of the launcher:
//   tavrin                 the current directory is the launcher's folder
//   tavrin --user-folder   $XDG_DATA_HOME/tavrin is, made ready first
//   tavrin --show          a copy already running comes into view
//   tavrin --toggle        a copy already running comes into view, or goes
//                          back where it came from when it is in view and
//                          has the keyboard; the same as the global shortcut
//   tavrin --shortcut KEYS stores the global shortcut (KEYS such as
//                          "Ctrl+Alt+Space", or "none" for no shortcut) in
//                          the launcher's folder, tells a running copy and
//                          ends; no display needed
//   tavrin --import-applications
//                          adds the installed applications to data.db in
//                          the current directory and ends; no display needed
//   tavrin --help | --version
// --show, --toggle, --shortcut and --import-applications exclude each other.

#include <QString>
#include <QStringList>

namespace tavrin {

struct StartOptions {
    bool userFolder = false;
    bool show = false;
    bool toggle = false;
    bool setShortcut = false;
    QString shortcut; // the KEYS of --shortcut, trimmed
    bool importApplications = false;
    bool help = false;
    bool version = false;
    QString error; // not empty when the line is not understood
};

// arguments as main() gets them, the program's name first.
StartOptions ParseStartOptions(const QStringList &arguments);

// The text --help prints.
QString StartOptionsHelp();

} // namespace tavrin
