// The core naming a desktop header: must not compile.
#include "controls/ImageButton.h"
