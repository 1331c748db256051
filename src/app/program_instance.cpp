#include "program/program.h"

Program program;
