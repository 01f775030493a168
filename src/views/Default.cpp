#include "Default.h"

Default::Default(V4 &app, const Setup &setup) : Screen(app, setup) {}
