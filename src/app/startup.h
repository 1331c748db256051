// Start-up of the editor: home directory, screen, data files, the track named
// on the command line, the first picture; then MainLoop.
#pragma once
#include <string>

#include "app/command_line.h"

struct Program;

// The file a command-line track name stands for: the name itself, else with
// ".trk" appended (letter case forgiven); "" when neither is a file.
std::string ResolveTrackName(const std::string& name);

// Runs the editor on `p`; returns only an exit code of a failed start.
int StartEditor(Program& p, const LaunchOptions& options);
