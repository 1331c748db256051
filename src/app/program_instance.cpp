/*
 * Static storage keeps this state alive until the process ends.
 */
#include "app/program_instance.h"

Program program;
