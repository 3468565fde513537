#pragma once

// The launcher's categories for installed applications: one per main
// category of the desktop menu, named in Chinese like the rest of the
// store.

#include "apps/InstalledApplications.h"

#include <vector>

namespace tavrin {

// The category of an application: the first of its own categories that is
// a main category of the desktop menu decides (Office 办公, Network 网络,
// Graphics 图像, AudioVideo/Audio/Video 影音, Development 开发,
// Education/Science 教育, Game 游戏, Utility 工具, System 系统,
// Settings 设置); with none of them it is 其他.
QString LauncherCategoryOf(const QStringList &desktopCategories);

struct CategoryGroup {
    QString name;
    std::vector<InstalledApplication> applications; // by name
};

// The applications grouped by LauncherCategoryOf: only categories that
// hold an application, in the order of the list above with 其他 last; in
// each, the applications sorted by name, then by file.
std::vector<CategoryGroup> GroupByCategory(const std::vector<InstalledApplication> &applications);

} // namespace tavrin
