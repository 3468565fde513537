#pragma once

// What screen readers learn of the drawn-only controls: an ImageButton is a
// push button named by its accessible name, with a press action that
// clicks it; a PictureBox is decoration, invisible to a reader.

namespace tavrin {

// Registers the interface maker for both with Qt, where it stays until the
// application object goes (a second call changes nothing); the controls
// call it when made.
void InstallControlsAccessibility();

} // namespace tavrin
