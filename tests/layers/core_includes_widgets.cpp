// The core reaching Qt Widgets: must not compile.
#include <QWidget>
