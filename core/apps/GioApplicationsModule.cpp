// The module GioApplicationSource loads when it is first asked: GIO's list
// of the installed applications. GIO and the libraries it brings (GObject,
// libmount, libblkid, libselinux …) are loaded only then, not at every
// start of the program.

// GIO's headers come before any Qt header: Qt defines "signals" as a
// keyword macro, and GIO uses it as a member name.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "apps/InstalledApplications.h"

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

void AddText(QStringList &names, const QString &text)
{
    if (!text.isEmpty() && !names.contains(text))
        names << text;
}

QStringList OtherNames(GDesktopAppInfo *entry, const QString &name)
{
    QStringList names;
    // g_desktop_app_info_get_string reads the key as written, without a
    // locale: the untranslated Name.
    for (const char *key : {"Name", "GenericName"}) {
        const std::unique_ptr<char, decltype(&g_free)> value(g_desktop_app_info_get_string(entry, key), &g_free);
        if (value != nullptr)
            AddText(names, QString::fromUtf8(value.get()));
    }
    if (const char *generic = g_desktop_app_info_get_generic_name(entry))
        AddText(names, QString::fromUtf8(generic));
    if (const char *const *keywords = g_desktop_app_info_get_keywords(entry)) {
        for (; *keywords != nullptr; ++keywords)
            AddText(names, QString::fromUtf8(*keywords));
    }
    if (const char *program = g_app_info_get_executable(G_APP_INFO(entry)))
        AddText(names, QString::fromLocal8Bit(program));
    names.removeAll(name);
    return names;
}

} // namespace

} // namespace tavrin

// Appends every application the menu shows (see GioApplications.h).
extern "C" __attribute__((visibility("default"))) void
TavrinListGioApplications(std::vector<tavrin::InstalledApplication> &applications)
{
    using namespace tavrin;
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
        const QString shownName = QString::fromUtf8(name);
        applications.push_back(InstalledApplication{shownName, QString::fromLocal8Bit(file),
                                                    SplitCategories(g_desktop_app_info_get_categories(entry)),
                                                    OtherNames(entry, shownName)});
    }
}
