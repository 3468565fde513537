#include "startup/StartOptions.h"

#include <QCommandLineParser>

namespace tavrin {

StartOptions ParseStartOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption userFolder(QStringLiteral("user-folder"));
    const QCommandLineOption show(QStringLiteral("show"));
    const QCommandLineOption importApplications(QStringLiteral("import-applications"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({userFolder, show, importApplications, help, version});

    StartOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        return options;
    }
    options.userFolder = parser.isSet(userFolder);
    options.show = parser.isSet(show);
    options.importApplications = parser.isSet(importApplications);
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    return options;
}

QString StartOptionsHelp()
{
    return QStringLiteral("Usage: tavrin [--user-folder] [--show]\n"
                          "       tavrin [--user-folder] --import-applications\n"
                          "A small skinnable launcher docked at the screen edge.\n"
                          "\n"
                          "  --user-folder  use $XDG_DATA_HOME/tavrin as the launcher's folder, made\n"
                          "                 with a store of the installed applications on first start\n"
                          "  --show         bring a copy that is already running into view\n"
                          "  --import-applications\n"
                          "                 add the installed applications that are not in the\n"
                          "                 launcher's data.db yet, by menu category, and end\n"
                          "  -h, --help     show this help\n"
                          "  --version      show the version\n"
                          "\n"
                          "Without --user-folder the current directory is the launcher's folder.\n");
}

} // namespace tavrin
