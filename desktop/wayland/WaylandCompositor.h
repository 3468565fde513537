#pragma once

// What the Wayland compositor of the session offers, asked before the
// application object is made (the answer chooses Qt's platform). Loads
// libwayland-client only when asked, so that a start on X11 does not.

#include <QString>

namespace tavrin::wayland {

enum class CompositorShell {
    // No compositor answered at WAYLAND_DISPLAY (or libwayland-client is
    // not installed).
    Unreachable,
    // The compositor offers the wlr layer shell: the launcher docks natively.
    LayerShell,
    // A compositor without it (GNOME's mutter, weston).
    NoLayerShell,
};

// Connects to the compositor named by WAYLAND_DISPLAY (or its default),
// lists its globals in one round trip and disconnects.
CompositorShell AskCompositor();

} // namespace tavrin::wayland
