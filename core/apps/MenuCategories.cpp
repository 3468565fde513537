#include "apps/MenuCategories.h"

#include <algorithm>
#include <array>

namespace tavrin {

namespace {

struct MainCategory {
    const char *desktopName;
    const char *launcherName;
};

// In the order the launcher's categories take in the bar.
constexpr std::array<MainCategory, 13> kMainCategories{{
    {"Office", "办公"},
    {"Network", "网络"},
    {"Graphics", "图像"},
    {"AudioVideo", "影音"},
    {"Audio", "影音"},
    {"Video", "影音"},
    {"Development", "开发"},
    {"Education", "教育"},
    {"Science", "教育"},
    {"Game", "游戏"},
    {"Utility", "工具"},
    {"System", "系统"},
    {"Settings", "设置"},
}};

constexpr const char *kOtherCategory = "其他";

QStringList CategoryOrder()
{
    QStringList order;
    for (const MainCategory &category : kMainCategories) {
        const QString name = QString::fromUtf8(category.launcherName);
        if (!order.contains(name))
            order << name;
    }
    order << QString::fromUtf8(kOtherCategory);
    return order;
}

bool ByNameThenFile(const InstalledApplication &a, const InstalledApplication &b)
{
    const int byName = QString::localeAwareCompare(a.name, b.name);
    if (byName != 0)
        return byName < 0;
    return a.desktopFile < b.desktopFile;
}

} // namespace

QString LauncherCategoryOf(const QStringList &desktopCategories)
{
    for (const QString &category : desktopCategories) {
        for (const MainCategory &main : kMainCategories) {
            if (category == QLatin1String(main.desktopName))
                return QString::fromUtf8(main.launcherName);
        }
    }
    return QString::fromUtf8(kOtherCategory);
}

std::vector<CategoryGroup> GroupByCategory(const std::vector<InstalledApplication> &applications)
{
    std::vector<CategoryGroup> groups;
    for (const QString &name : CategoryOrder()) {
        CategoryGroup group{name, {}};
        for (const InstalledApplication &application : applications) {
            if (LauncherCategoryOf(application.categories) == name)
                group.applications.push_back(application);
        }
        if (group.applications.empty())
            continue;
        std::sort(group.applications.begin(), group.applications.end(), ByNameThenFile);
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace tavrin
