// GIO's headers come before any Qt header: Qt defines "signals" as a
// keyword macro, and GIO uses it as a member name.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "apps/GioApplications.h"

#include <memory>

namespace tavrin {

namespace {

struct AppListDeleter {
    void operator()(GList *list) const { g_list_free_full(list, g_object_unref); }
};

QStringList SplitCategories(const char *categories)
{
    if (categories == nullptr)
        return {};
    return QString::fromUtf8(categories).split(u';', Qt::SkipEmptyParts);
}

} // namespace

std::vector<InstalledApplication> GioApplicationSource::Applications() const
{
    std::vector<InstalledApplication> applications;
    const std::unique_ptr<GList, AppListDeleter> all(g_app_info_get_all());
    for (GList *item = all.get(); item != nullptr; item = item->next) {
        GAppInfo *info = G_APP_INFO(item->data);
        if (!G_IS_DESKTOP_APP_INFO(info) || !g_app_info_should_show(info))
            continue;
        GDesktopAppInfo *entry = G_DESKTOP_APP_INFO(info);
        const char *file = g_desktop_app_info_get_filename(entry);
        const char *name = g_app_info_get_name(info);
        if (file == nullptr || name == nullptr)
            continue;
        applications.push_back(InstalledApplication{QString::fromUtf8(name), QString::fromLocal8Bit(file),
                                                    SplitCategories(g_desktop_app_info_get_categories(entry))});
    }
    return applications;
}

} // namespace tavrin
