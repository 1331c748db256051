// The program's exit codes, as the README lists them.
#pragma once

// plyme.cfg, or a data file the editor cannot do without, was not found or not read.
constexpr int NO_CONFIGURATION_EXIT_CODE = 1;
// An unknown option, a missing or faulty argument, a faulty script; also a
// screen that cannot be opened.
constexpr int BAD_COMMAND_LINE_EXIT_CODE = 2;
