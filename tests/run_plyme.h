// Runs the built plyme as a user would from a shell, but without one: an
// argument vector, a time limit, and what it prints captured.
#pragma once
#include <string>
#include <vector>

struct PlymeRun {
  int exit_code = -1;  // -1: it did not end by itself
  std::string output;  // standard output and error together
};

// Runs in `directory` ("": where the test runs) with PATH holding the
// system's programs and, with `built_home_on_path`, the built home directory
// first, so it finds its data from anywhere; without it, a directory lacking
// plyme.cfg gives the program no home.  Killed after a minute: a script that
// leaves the editor waiting must not hang the tests.  The output is also
// echoed to the test's own, where a failing test shows it.  `binary` is the
// built program unless a test runs a copy of it from elsewhere; `environment`
// adds NAME=VALUE settings.  The per-user folder (XDG_CONFIG_HOME) is
// "user-config" in the directory it runs in, unless `environment` names one.
PlymeRun RunPlyme(const std::vector<std::string>& arguments, const std::string& directory = "",
                  bool built_home_on_path = false, const std::string& binary = PLYME_BINARY,
                  const std::vector<std::string>& environment = {});
