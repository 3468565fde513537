// Entry routine: the command line, the single-instance guard, the
// launcher's folder, then the window and the loop.

#include "LauncherWindow.h"
#include "ShowRequests.h"
#include "apps/DesktopApplications.h"
#include "startup/ShortcutSetting.h"
#include "startup/SingleInstance.h"
#include "startup/StartOptions.h"
#include "startup/UiLanguage.h"
#include "startup/UserFolder.h"
#include "store/ApplicationImport.h"
#include "store/Database.h"
#include "store/StarterStore.h"
#include "controls/MessageBoxes.h"
#include "icons/ThemePictureFile.h"
#include "wayland/LayerWindow.h"
#include "wayland/WaylandCompositor.h"
#include "x11/KeyChord.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const char *const GuardName = "Tavrinkvop";

// The catalogue of the user's language (the locale, LANGUAGE and the
// language= of tavrin.ini in the launcher's folder) for every text from
// here on; needs the application object.
void SpeakUserLanguage(bool userFolder)
{
    const QString folder = userFolder ? tavrin::UserFolderPath() : QDir::currentPath();
    tavrin::UseCatalogue(tavrin::ChooseCatalogue(tavrin::LanguageSourcesOf(folder), tavrin::AvailableCatalogues()));
}

// What the Wayland compositor answered, when one was asked.
tavrin::wayland::CompositorShell compositorShell = tavrin::wayland::CompositorShell::Unreachable;

bool IsSet(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

#ifdef TAVRIN_LAYER_SHELL_PLUGIN
// The folder of the program's modules and plugins, beside its own file.
QString ModuleFolder()
{
    const QFileInfo program(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return QDir::cleanPath(program.absolutePath() + QLatin1Char('/')
                           + QStringLiteral(TAVRIN_MODULE_FOLDER_FROM_PROGRAM));
}
#endif

// Whether Qt's Wayland platform (Debian's qt6-wayland) is installed: the
// package only recommends it.
bool WaylandPlatformInstalled()
{
    // By name: a name filter would bring in Qt's regular expression engine.
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
    for (const char *name : {"libqwayland-generic.so", "libqwayland.so", "libqwayland-egl.so"}) {
        if (QFileInfo::exists(platforms + QLatin1String(name)))
            return true;
    }
    return false;
}

// The window places itself on the screen. On a Wayland compositor with the
// wlr layer shell it does so natively, as a layer surface (through the
// program's own plugin on Qt 6.4, through LayerShellQt on later Qt);
// elsewhere it needs X11, on a Wayland session through XWayland. A platform the user names wins. False without any
// display.
bool ChooseDisplayPlatform()
{
    if (std::getenv("QT_QPA_PLATFORM") != nullptr)
        return true;
    if (IsSet("WAYLAND_DISPLAY") && !WaylandPlatformInstalled()) {
        std::fprintf(stderr,
                     "tavrin: Qt's Wayland platform is not installed (qt6-wayland): running through XWayland\n");
    } else if (IsSet("WAYLAND_DISPLAY")) {
#ifdef TAVRIN_LAYER_SHELL_PLUGIN
        const QString plugins = ModuleFolder();
        const bool plugin = QFileInfo::exists(plugins + QStringLiteral("/wayland-shell-integration/")
                                              + QStringLiteral(TAVRIN_LAYER_SHELL_PLUGIN));
        if (plugin && std::strcmp(qVersion(), QT_VERSION_STR) != 0) {
            std::fprintf(stderr,
                         "tavrin: the Wayland plugin was built for Qt %s, not Qt %s: running through XWayland\n",
                         QT_VERSION_STR, qVersion());
        } else if (plugin) {
            compositorShell = tavrin::wayland::AskCompositor();
            if (compositorShell == tavrin::wayland::CompositorShell::LayerShell) {
                tavrin::wayland::ChooseLayerShell(plugins);
                return true;
            }
        }
#else
        // The layer surface comes from KDE's LayerShellQt, a library the
        // program links.
        compositorShell = tavrin::wayland::AskCompositor();
        if (compositorShell == tavrin::wayland::CompositorShell::LayerShell) {
            tavrin::wayland::ChooseLayerShell(QString());
            return true;
        }
#endif
    }
    if (IsSet("DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return true;
    }
    return false;
}

QStringList Arguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// With --user-folder: $XDG_DATA_HOME/tavrin, made ready, becomes the
// current directory, where the store and the skins are read.
bool EnterUserFolder()
{
    const QString folder = tavrin::UserFolderPath();
    const tavrin::DesktopApplicationSource applications;
    std::optional<QString> error = tavrin::PrepareUserFolder(
        folder, tavrin::FindInstalledSkins(QCoreApplication::applicationDirPath()), applications);
    if (!error && !QDir::setCurrent(folder))
        error = QCoreApplication::translate("main", "cannot enter the folder %1").arg(folder);
    if (error) {
        tavrin::ShowErrorBox(nullptr, *error);
        return false;
    }
    return true;
}

// --import-applications: the installed applications not in the store yet
// go into data.db of the launcher's folder; a folder without a data.db gets
// the starter store. Needs no display. Exit code 0, or 1 with the reason on
// stderr.
int ImportApplications(bool userFolder)
{
    QString folder = QDir::currentPath();
    const tavrin::DesktopApplicationSource applications;
    try {
        if (userFolder) {
            folder = tavrin::UserFolderPath();
            if (const std::optional<QString> error = tavrin::PrepareUserFolder(
                    folder, tavrin::FindInstalledSkins(QCoreApplication::applicationDirPath()), applications))
                throw tavrin::StoreError(*error);
        }
        const QString path = QDir(folder).filePath(QStringLiteral("data.db"));
        const bool fresh = !QFileInfo::exists(path);
        tavrin::Database store;
        store.Open(path);
        const auto groups = tavrin::GroupByCategory(applications.Applications());
        if (fresh) {
            tavrin::WriteStarterStore(store, tavrin::StarterSettings{}, groups);
            std::printf(
                "tavrin: %s\n",
                qPrintable(QCoreApplication::translate("main", "made %1 with the installed applications").arg(path)));
            return 0;
        }
        const tavrin::ImportCount count = tavrin::ImportApplications(store, groups);
        std::printf("tavrin: %s\n",
                    qPrintable(QCoreApplication::translate("main", "added %1 applications and %2 categories to %3")
                                   .arg(count.entries)
                                   .arg(count.categories)
                                   .arg(path)));
        return 0;
    } catch (const tavrin::StoreError &error) {
        std::fprintf(stderr, "tavrin: %s\n", qPrintable(error.Message()));
        return 1;
    }
}

// --shortcut KEYS: stores the combination in tavrin.ini of the launcher's
// folder and has a running copy grab it. Needs no display. Exit code 0; 2
// for a text that names no usable combination; 1 when the file cannot be
// written.
int StoreShortcut(const QString &keys, bool userFolder)
{
    QString stored = QStringLiteral("none");
    if (!tavrin::ShortcutIsOff(keys)) {
        const tavrin::x11::KeyChordParse parse = tavrin::x11::ParseKeyChord(keys);
        if (!parse.chord) {
            std::fprintf(stderr, "tavrin: %s\n",
                         qPrintable(QCoreApplication::translate("main", "cannot use %1 as the global shortcut: %2")
                                        .arg(keys, parse.error)));
            return 2;
        }
        stored = parse.chord->text;
    }
    const QString folder = userFolder ? tavrin::UserFolderPath() : QDir::currentPath();
    if (const std::optional<QString> error = tavrin::WriteShortcutSetting(folder, stored)) {
        std::fprintf(stderr, "tavrin: %s\n", qPrintable(*error));
        return 1;
    }
    const bool told = tavrin::SendLauncherRequest(tavrin::LauncherRequest::ReloadShortcut);
    std::printf(
        "tavrin: %s\n",
        qPrintable((told ? QCoreApplication::translate(
                        "main", "the global shortcut is %1 (%2); the running launcher has read its setting again")
                         : QCoreApplication::translate("main", "the global shortcut is %1 (%2)"))
                       .arg(stored, tavrin::ShortcutSettingPath(folder))));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList arguments = Arguments(argc, argv);
    const tavrin::StartOptions options = tavrin::ParseStartOptions(arguments);
    // The commands that end without a window speak the user's language too.
    std::optional<QCoreApplication> commandLine;
    if (!options.error.isEmpty() || options.help || options.version || options.importApplications || options.setShortcut
        || options.toggle) {
        commandLine.emplace(argc, argv);
        SpeakUserLanguage(options.userFolder);
    }
    if (!options.error.isEmpty()) {
        // Parsed again for the message in the user's language.
        std::fprintf(stderr, "tavrin: %s\n%s", qPrintable(tavrin::ParseStartOptions(arguments).error),
                     qPrintable(tavrin::StartOptionsHelp()));
        return 2;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? qPrintable(tavrin::StartOptionsHelp()) : "tavrin " TAVRIN_VERSION "\n", stdout);
        return 0;
    }
    if (options.importApplications)
        return ImportApplications(options.userFolder);
    if (options.setShortcut)
        return StoreShortcut(options.shortcut, options.userFolder);
    if (options.toggle) {
        if (tavrin::SendLauncherRequest(tavrin::LauncherRequest::Toggle))
            return 0;
        std::fprintf(
            stderr, "tavrin: %s\n",
            qPrintable(QCoreApplication::translate("main", "no running launcher answered the toggle request")));
        return 1;
    }
    if (!ChooseDisplayPlatform()) {
        QCoreApplication commandLineWithoutDisplay(argc, argv);
        SpeakUserLanguage(options.userFolder);
        std::fprintf(
            stderr, "tavrin: %s\n",
            qPrintable(compositorShell == tavrin::wayland::CompositorShell::NoLayerShell
                           ? QCoreApplication::translate("main", "the Wayland compositor offers no layer shell "
                                                                 "and there is no X display (DISPLAY is not set)")
                           : QCoreApplication::translate("main",
                                                         "no X display to show the launcher on (DISPLAY is not set)")));
        return 1;
    }

    tavrin::SingleInstance guard(QString::fromLatin1(GuardName));
    if (guard.AlreadyRunning()) {
        QApplication notice(argc, argv);
        SpeakUserLanguage(options.userFolder);
        if (options.show && tavrin::SendLauncherRequest(tavrin::LauncherRequest::Show))
            return 0;
        tavrin::ShowNotice(QCoreApplication::translate("main", "数据库已锁定，请关闭相应软件后再运行！"),
                           QCoreApplication::translate("main", "提醒"));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrin"));
    QApplication::setQuitOnLastWindowClosed(false);
    SpeakUserLanguage(options.userFolder);
    tavrin::KeepThemePicturesIn(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                + QStringLiteral("/tavrin/theme-pictures"));

    if (options.userFolder && !EnterUserFolder())
        return 1;

    tavrin::LauncherWindow window;
    if (options.userFolder) {
        // Started from the menu: on login too, with the launcher's own folder.
        window.SetAutostart(tavrin::AutostartEntry(
            tavrin::AutostartEntry::DefaultPath(),
            tavrin::AutostartCommand{QCoreApplication::applicationFilePath(), {QStringLiteral("--user-folder")}, {}}));
    }
    tavrin::ShowRequestServer showRequests([&window](tavrin::LauncherRequest request) {
        window.Guarded([&window, request] {
            switch (request) {
            case tavrin::LauncherRequest::Show: window.ShowFromTray(); break;
            case tavrin::LauncherRequest::Toggle: window.ToggleView(); break;
            case tavrin::LauncherRequest::ReloadShortcut: window.LoadShortcut(); break;
            }
        });
    });
    showRequests.Listen();
    window.SetUpFromStore();
    window.show();
    // Qt has made its shell integration for the first window: the programs
    // the launcher starts must not inherit the choice.
    tavrin::wayland::ForgetPlatformChoice();
    window.FinishStartAfterFirstPaint();
    app.exec();
    return 0;
}
