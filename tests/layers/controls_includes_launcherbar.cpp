// The controls (the base of the desktop layer) naming the bar widget, which
// is built on them: must not compile.
#include "launcherbar/LauncherBar.h"
