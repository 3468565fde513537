#pragma once

// The command line of the launcher:
//   tavrin                 the current directory is the launcher's folder
//   tavrin --user-folder   $XDG_DATA_HOME/tavrin is, made ready first
//   tavrin --show          a copy already running comes into view
//   tavrin --import-applications
//                          adds the installed applications to data.db in
//                          the current directory and ends; no display needed
//   tavrin --help | --version

#include <QString>
#include <QStringList>

namespace tavrin {

struct StartOptions {
    bool userFolder = false;
    bool show = false;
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
