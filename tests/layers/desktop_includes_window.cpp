// The desktop layer naming a window-layer header: must not compile.
#include "LauncherWindow.h"
