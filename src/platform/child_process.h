// Running another program (the image converter) without a shell: the argument
// vector goes to the program as it is, so no file name can turn into a command.
#pragma once
#include <string>
#include <vector>

// Exit code of the program, or -1 when it could not be started, was killed, or
// did not end within the time limit (it is then killed).  arguments[0] is the
// program, looked up in PATH.  Its output goes nowhere.
int RunProgram(const std::vector<std::string>& arguments, double time_limit_seconds);

// Whether this system can start other programs at all (a web page cannot).
bool CanRunPrograms();
