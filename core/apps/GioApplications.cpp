#include "apps/GioApplications.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>
#include <map>
#include <utility>

namespace tavrin {

namespace {

using ListApplications = void (*)(std::vector<InstalledApplication> &);

// The module's one function (GioApplicationsModule.cpp), or why it is not
// there. A module is loaded once and kept: GLib's type system cannot be
// unloaded.
struct LoadedModule {
    ListApplications list = nullptr;
    QString error;
};

LoadedModule Load(const QString &path)
{
    QLibrary library(path);
    if (!library.load())
        return {nullptr, library.errorString()};
    auto list = reinterpret_cast<ListApplications>(library.resolve("TavrinListGioApplications"));
    if (list == nullptr)
        return {nullptr, library.errorString()};
    return {list, QString()};
}

const LoadedModule &Module(const QString &path)
{
    static std::map<QString, LoadedModule> loaded;
    auto found = loaded.find(path);
    if (found == loaded.end())
        found = loaded.emplace(path, Load(path)).first;
    return found->second;
}

} // namespace

GioApplicationSource::GioApplicationSource() : GioApplicationSource(DefaultModuleFolder()) {}

GioApplicationSource::GioApplicationSource(QString moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

QString GioApplicationSource::DefaultModuleFolder()
{
    // The program file as the kernel knows it: this runs before there is
    // an application object too (--import-applications).
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(program).path() + QLatin1Char('/')
                           + QStringLiteral(TAVRIN_MODULE_FOLDER_FROM_PROGRAM));
}

QString GioApplicationSource::ModulePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral(TAVRIN_GIO_APPLICATIONS_MODULE));
}

std::optional<QString> GioApplicationSource::LoadError() const
{
    const LoadedModule &module = Module(ModulePath(moduleFolder_));
    if (module.list != nullptr)
        return std::nullopt;
    return module.error;
}

std::vector<InstalledApplication> GioApplicationSource::Applications() const
{
    std::vector<InstalledApplication> applications;
    const LoadedModule &module = Module(ModulePath(moduleFolder_));
    if (module.list == nullptr) {
        std::fprintf(stderr, "tavrin: cannot list the installed applications: %s\n", qPrintable(module.error));
        return applications;
    }
    module.list(applications);
    return applications;
}

} // namespace tavrin
