#include "startup/UserFolder.h"

#include "apps/InstalledApplications.h"
#include "apps/MenuCategories.h"
#include "store/Database.h"
#include "store/StarterStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>

namespace tavrin {

namespace {

const QString kStoreName = QStringLiteral("data.db");
const QString kSkinsName = QStringLiteral("skins");
const QString kSkinsInDataFolder = QStringLiteral("tavrin/skins");

// The store is written under a temporary name and renamed when complete,
// so a start that breaks off never leaves a half-made data.db behind.
std::optional<QString> CreateStarterStore(const QDir &folder, const ApplicationSource &apps)
{
    const QString partial = folder.filePath(kStoreName + QStringLiteral(".part"));
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    try {
        Database store;
        store.Open(partial);
        WriteStarterStore(store, StarterSettings{}, GroupByCategory(apps.Applications()));
        store.Close();
    } catch (const StoreError &error) {
        QFile::remove(partial);
        return error.Message();
    } catch (const std::exception &error) {
        QFile::remove(partial);
        return QString::fromLocal8Bit(error.what());
    }
    // QFile::rename never replaces an existing file.
    QFile written(partial);
    if (!written.rename(folder.filePath(kStoreName))) {
        const QString message = QCoreApplication::translate("UserFolder", "cannot create %1: %2")
                                    .arg(folder.filePath(kStoreName), written.errorString());
        QFile::remove(partial);
        return message;
    }
    return std::nullopt;
}

// A real skins folder stays; a missing one, or a link that leads nowhere,
// becomes a link to the installed skins.
void LinkInstalledSkins(const QDir &folder, const QString &installedSkins)
{
    const QString link = folder.filePath(kSkinsName);
    const QFileInfo current(link);
    if (installedSkins.isEmpty() || current.isDir())
        return;
    if (current.isSymLink())
        QFile::remove(link);
    else if (current.exists())
        return;
    QFile::link(installedSkins, link);
}

} // namespace

QString UserFolderPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tavrin"));
}

QString FindInstalledSkins(const QString &executableFolder)
{
    const QFileInfo besideProgram(QDir(executableFolder).filePath(QStringLiteral("../share/") + kSkinsInDataFolder));
    if (besideProgram.isDir())
        return besideProgram.canonicalFilePath();
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString &dataFolder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (QDir(dataFolder) == QDir(userData))
            continue;
        const QFileInfo skins(QDir(dataFolder).filePath(kSkinsInDataFolder));
        if (skins.isDir())
            return skins.canonicalFilePath();
    }
    return {};
}

std::optional<QString> PrepareUserFolder(const QString &folder, const QString &installedSkins,
                                         const ApplicationSource &apps)
{
    const QDir dir(folder);
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("UserFolder", "cannot create the folder %1").arg(folder);
    // Any entry named data.db counts, even a damaged one or a dangling link:
    // a store the user had is never replaced.
    const QFileInfo store(dir.filePath(kStoreName));
    if (!store.exists() && !store.isSymLink()) {
        if (std::optional<QString> error = CreateStarterStore(dir, apps))
            return error;
    }
    LinkInstalledSkins(dir, installedSkins);
    return std::nullopt;
}

} // namespace tavrin
