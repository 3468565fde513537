// GLib's headers come before any Qt header: Qt defines "signals" as a
// keyword macro.
#include <glib.h>

#include "apps/ApplicationFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dirent.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace tavrin {

namespace {

using FolderIdentity = std::pair<dev_t, ino_t>;

bool StatusOf(const QString &path, struct stat &status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

QString SizeText(std::int64_t bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

// Every "*.desktop" name below `folder` with its path, by desktop file ID;
// a subfolder's names get its name and "-" before them.
void Collect(const QString &folder, const QString &prefix, std::map<QString, QString> &found,
             std::set<FolderIdentity> &walked)
{
    struct stat status {};
    if (!StatusOf(folder, status) || !S_ISDIR(status.st_mode) || !walked.insert({status.st_dev, status.st_ino}).second)
        return;
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (listing == nullptr)
        return;
    std::vector<QString> names;
    while (const dirent *entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != u"." && name != u"..")
            names.push_back(name);
    }
    ::closedir(listing);
    for (const QString &name : names) {
        const QString path = folder + u'/' + name;
        if (name.endsWith(QStringLiteral(".desktop")))
            found[prefix + name] = path;
        else
            Collect(path, prefix + name + u'-', found, walked);
    }
}

} // namespace

ApplicationFiles FindDesktopFiles(const QStringList &folders, std::int64_t maxBytes)
{
    ApplicationFiles result;
    std::set<QString> taken; // IDs an earlier folder has
    for (const QString &folder : folders) {
        std::map<QString, QString> found;
        std::set<FolderIdentity> walked;
        Collect(QDir::cleanPath(folder), QString(), found, walked);
        for (const auto &[id, path] : found) {
            if (!taken.insert(id).second)
                continue;
            struct stat status {};
            if (!StatusOf(path, status))
                continue; // gone, or a link to nothing: no entry, as for the menu
            if (!S_ISREG(status.st_mode))
                result.skipped.push_back(
                    {path, QCoreApplication::translate("ApplicationFolders", "not a regular file")});
            else if (status.st_size > maxBytes)
                result.skipped.push_back(
                    {path,
                     QCoreApplication::translate("ApplicationFolders", "larger than %1").arg(SizeText(maxBytes))});
            else
                result.files.push_back({id, path});
        }
    }
    return result;
}

QStringList ApplicationFolders()
{
    const auto applications = [](const char *dataFolder) {
        return QDir(QFile::decodeName(dataFolder)).filePath(QStringLiteral("applications"));
    };
    QStringList folders{applications(g_get_user_data_dir())};
    for (const char *const *folder = g_get_system_data_dirs(); *folder != nullptr; ++folder)
        folders << applications(*folder);
    return folders;
}

} // namespace tavrin
