#include "startup/StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tavrin {

StartOptions ParseStartOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption userFolder(QStringLiteral("user-folder"));
    const QCommandLineOption show(QStringLiteral("show"));
    const QCommandLineOption toggle(QStringLiteral("toggle"));
    const QCommandLineOption shortcut(QStringLiteral("shortcut"), QString(), QStringLiteral("keys"));
    const QCommandLineOption importApplications(QStringLiteral("import-applications"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({userFolder, show, toggle, shortcut, importApplications, help, version});

    StartOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QCoreApplication::translate("StartOptions", "Unexpected argument '%1'.")
                            .arg(parser.positionalArguments().first());
        return options;
    }
    options.userFolder = parser.isSet(userFolder);
    options.show = parser.isSet(show);
    options.toggle = parser.isSet(toggle);
    options.setShortcut = parser.isSet(shortcut);
    options.importApplications = parser.isSet(importApplications);
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (options.setShortcut) {
        const QStringList values = parser.values(shortcut);
        if (values.size() > 1) {
            options.error = QCoreApplication::translate("StartOptions", "--shortcut is given more than once.");
            return options;
        }
        options.shortcut = values.first().trimmed();
        if (options.shortcut.isEmpty()) {
            options.error = QCoreApplication::translate(
                "StartOptions", "--shortcut needs a key combination, such as Ctrl+Alt+Space, or none.");
            return options;
        }
    }
    const int commands =
        int(options.show) + int(options.toggle) + int(options.setShortcut) + int(options.importApplications);
    if (commands > 1)
        options.error = QCoreApplication::translate(
            "StartOptions", "Use only one of --show, --toggle, --shortcut and --import-applications.");
    return options;
}

QString StartOptionsHelp()
{
    return QCoreApplication::translate("StartOptions",
                                       "Usage: tavrin [--user-folder] [--show]\n"
                                       "       tavrin --toggle\n"
                                       "       tavrin [--user-folder] --shortcut KEYS\n"
                                       "       tavrin [--user-folder] --import-applications\n"
                                       "A small skinnable launcher docked at the screen edge.\n"
                                       "\n"
                                       "  --user-folder  use $XDG_DATA_HOME/tavrin as the launcher's folder, made\n"
                                       "                 with a store of the installed applications on first start\n"
                                       "  --show         bring a copy that is already running into view\n"
                                       "  --toggle       bring the running copy into view with the keyboard, or send\n"
                                       "                 it back where it came from when it already has the keyboard\n"
                                       "                 (what the global shortcut does)\n"
                                       "  --shortcut KEYS\n"
                                       "                 store the global shortcut in tavrin.ini of the launcher's\n"
                                       "                 folder, such as Ctrl+Alt+Space (the default) or Meta+F12;\n"
                                       "                 none turns it off; a running copy takes it at once\n"
                                       "  --import-applications\n"
                                       "                 add the installed applications that are not in the\n"
                                       "                 launcher's data.db yet, by menu category, and end\n"
                                       "  -h, --help     show this help\n"
                                       "  --version      show the version\n"
                                       "\n"
                                       "Without --user-folder the current directory is the launcher's folder.\n");
}

} // namespace tavrin
