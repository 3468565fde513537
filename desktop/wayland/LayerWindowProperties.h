#pragma once

// What a program tells the layer-shell plugin about one of its windows,
// as dynamic properties of the QWindow set before the window is shown.
// Plain names only: both the plugin and the program include this file.
//
//   LayerSurfaceProperty   true: the window becomes a layer surface whose
//                          top-left corner follows the window's position
//                          on the output it stands on (anchors and margins);
//                          other windows are dialogs or popups.
//   LayerProperty          "overlay" or "top" (the default).
//   KeyboardProperty       "none", "on-demand" (the default) or "exclusive".
//   PositionProperty       the window's place when it is shown (a QPoint):
//                          until the plugin runs, Qt keeps every top-level
//                          window at its screen's corner. The plugin sets
//                          it itself when it makes the surface anew on the
//                          output the window moved to.
//
// A change of a property after the show is applied at the next commit.
//
// Activation tokens (xdg-activation), for the programs the layer surface's
// window starts, go both ways:
//   ActivationRequestProperty  set by the program: "N" or "N APP-ID", N a
//                          number new with each request, APP-ID the started
//                          program's application id when known. The plugin
//                          asks the compositor for a token made from the
//                          last input event (the click) on this surface.
//   ActivationTokenProperty    set by the plugin in answer: "N TOKEN", or
//                          "N " at once when the compositor has no
//                          xdg-activation.

namespace tavrin::layershell {

inline constexpr const char *LayerSurfaceProperty = "tavrinLayerSurface";
inline constexpr const char *LayerProperty = "tavrinLayer";
inline constexpr const char *KeyboardProperty = "tavrinKeyboard";
inline constexpr const char *PositionProperty = "tavrinPosition";
inline constexpr const char *ActivationRequestProperty = "tavrinActivationRequest";
inline constexpr const char *ActivationTokenProperty = "tavrinActivationToken";

// The plugin's key in QT_WAYLAND_SHELL_INTEGRATION.
inline constexpr const char *PluginKey = "tavrin-layer-shell";

} // namespace tavrin::layershell
