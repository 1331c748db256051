/*
 * Defines the one `program`; its members start at their defaults.
 */
#include "app/program.h"

Program program;
