// The core including its own headers compiles.
#include "docking/Docking.h"
#include "store/Database.h"
