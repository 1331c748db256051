// The one instance of the program's state.  Only main, the start-up and the
// main loop name it; they hand it to everything else.
#pragma once
#include "program/program.h"

extern Program program;
