// The command line: a table of options.  An option is either a command that
// runs instead of the editor (its result is the exit code) or a setting of how
// the editor starts.  Words that are no option name the track to open.
#pragma once
#include <string>
#include <vector>

struct LaunchOptions {
  bool headless = false;
  std::string script_path;  // headless: the input script
  int depth = 32;           // the deepest screen mode on offer
  std::string track_name;   // the bare words, joined by single spaces
};

struct CommandLineOption {
  const char* name;
  const char* arguments;  // for the usage text, e.g. "FILE..."
  int min_values;
  int max_values;  // -1: every word that follows
  // Exactly one of the two is set.
  int (*command)(const std::vector<std::string>& values);
  bool (*setting)(LaunchOptions& options, const std::vector<std::string>& values, std::string& error);
};

struct ParsedCommandLine {
  LaunchOptions options;
  const CommandLineOption* command = nullptr;
  std::vector<std::string> command_values;
  std::string error;  // one line; empty when the line is sound
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words);

// Parses and runs a command, or checks the editor's options.  Returns the exit
// code of a command or of a faulty line (the message already printed), or -1
// when the editor is to start with `options`.
int RunCommandLine(const std::vector<std::string>& words, LaunchOptions& options);
