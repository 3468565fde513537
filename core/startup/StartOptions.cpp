#include "startup/StartOptions.h"

#include <QCommandLineParser>

namespace tavrin {

StartOptions ParseStartOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption userFolder(QStringLiteral("user-folder"));
    const QCommandLineOption show(QStringLiteral("show"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({userFolder, show, help, version});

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
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    return options;
}

QString StartOptionsHelp()
{
    return QStringLiteral("Usage: tavrin [--user-folder] [--show]\n"
                          "A small skinnable launcher docked at the screen edge.\n"
                          "\n"
                          "  --user-folder  use $XDG_DATA_HOME/tavrin as the launcher's folder, made\n"
                          "                 with a store of the installed applications on first start\n"
                          "  --show         bring a copy that is already running into view\n"
                          "  -h, --help     show this help\n"
                          "  --version      show the version\n"
                          "\n"
                          "Without --user-folder the current directory is the launcher's folder.\n");
}

} // namespace tavrin
