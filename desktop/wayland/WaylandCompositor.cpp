#include "wayland/WaylandCompositor.h"

#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <dlfcn.h>

#include <cstring>

namespace tavrin::wayland {

namespace {

// The few entry points of libwayland-client the question needs, looked up
// in the library loaded for it.
struct Client {
    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    const wl_interface *registryInterface = nullptr;

    bool Load(void *library)
    {
        connect = reinterpret_cast<decltype(connect)>(dlsym(library, "wl_display_connect"));
        disconnect = reinterpret_cast<decltype(disconnect)>(dlsym(library, "wl_display_disconnect"));
        roundtrip = reinterpret_cast<decltype(roundtrip)>(dlsym(library, "wl_display_roundtrip"));
        marshalFlags = reinterpret_cast<decltype(marshalFlags)>(dlsym(library, "wl_proxy_marshal_flags"));
        addListener = reinterpret_cast<decltype(addListener)>(dlsym(library, "wl_proxy_add_listener"));
        destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "wl_proxy_destroy"));
        version = reinterpret_cast<decltype(version)>(dlsym(library, "wl_proxy_get_version"));
        registryInterface = static_cast<const wl_interface *>(dlsym(library, "wl_registry_interface"));
        return connect && disconnect && roundtrip && marshalFlags && addListener && destroy && version
               && registryInterface;
    }
};

void Announced(void *data, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        *static_cast<bool *>(data) = true;
}

void Removed(void *, wl_registry *, uint32_t) {}

const wl_registry_listener RegistryListener = {Announced, Removed};

} // namespace

CompositorShell AskCompositor()
{
    void *library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return CompositorShell::Unreachable;
    Client client;
    CompositorShell answer = CompositorShell::Unreachable;
    if (client.Load(library)) {
        if (wl_display *display = client.connect(nullptr)) {
            auto *displayProxy = reinterpret_cast<wl_proxy *>(display);
            auto *registry = reinterpret_cast<wl_registry *>(
                client.marshalFlags(displayProxy, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
                                    client.version(displayProxy), 0, nullptr));
            bool layerShell = false;
            if (registry != nullptr) {
                client.addListener(
                    reinterpret_cast<wl_proxy *>(registry),
                    reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener *>(&RegistryListener)),
                    &layerShell);
                if (client.roundtrip(display) >= 0)
                    answer = layerShell ? CompositorShell::LayerShell : CompositorShell::NoLayerShell;
                client.destroy(reinterpret_cast<wl_proxy *>(registry));
            }
            client.disconnect(display);
        }
    }
    dlclose(library);
    return answer;
}

} // namespace tavrin::wayland
