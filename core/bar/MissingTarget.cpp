#include "bar/MissingTarget.h"

#include "bar/ClassifyTarget.h"
#include "bar/TargetPath.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

TargetFiles SystemTargetFiles()
{
    return TargetFiles{[](const QString &path) { return QFileInfo::exists(path); }, QDir::currentPath()};
}

bool TargetIsMissing(const QString &target, const TargetFiles &files)
{
    if (target.isEmpty() || ClassifyTarget(target))
        return false;
    // Neither is missing whatever the current directory holds: no stat().
    if (HasUrlScheme(target) || !target.contains(u'/'))
        return false;
    return !files.exists(PathFromDirectory(target, files.currentDirectory));
}

} // namespace tavrin
