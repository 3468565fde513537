#pragma once

// The work area of a screen on sway (the output less its panels), asked
// over sway's IPC socket ($SWAYSOCK, which sway gives the programs it
// starts). The layer shell tells a client how large the usable area is,
// never where it lies: there the snapping rule would take the whole
// output. The answer is kept for a second, so that a drag asks sway about
// once a second; a socket that does not answer within a fifth of a second
// counts as none.

#include <QRect>

#include <optional>

class QScreen;

namespace tavrin::wayland {

// Nothing when sway's socket is not set or does not answer, or shows no
// workspace on the screen's output.
std::optional<QRect> SwayWorkArea(const QScreen *screen);

} // namespace tavrin::wayland
