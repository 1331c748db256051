/*
 * Passes the command-line words to RunCommandLine and starts the editor only when the result is
 * negative; otherwise that result is the exit code.
 */
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_instance.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  LaunchOptions options;
  int exit_code = RunCommandLine(words, options);
  if (exit_code >= 0) return exit_code;
  return StartEditor(program, options);
}
