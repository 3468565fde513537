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
//                          window at its screen's corner.
//
// A change of a property after the show is applied at the next commit.

namespace tavrin::layershell {

inline constexpr const char *LayerSurfaceProperty = "tavrinLayerSurface";
inline constexpr const char *LayerProperty = "tavrinLayer";
inline constexpr const char *KeyboardProperty = "tavrinKeyboard";
inline constexpr const char *PositionProperty = "tavrinPosition";

// The plugin's key in QT_WAYLAND_SHELL_INTEGRATION.
inline constexpr const char *PluginKey = "tavrin-layer-shell";

} // namespace tavrin::layershell
