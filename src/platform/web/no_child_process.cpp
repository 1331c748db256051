// A page cannot start other programs: every attempt fails as a program that
// is not installed does.
#include "platform/child_process.h"

int RunProgram(const std::vector<std::string>& arguments, double time_limit_seconds) { return -1; }

bool CanRunPrograms() { return false; }
