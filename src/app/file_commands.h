// Command-line options that work on track files without opening the editor.
#pragma once
#include <ostream>
#include <string>
#include <vector>

// `plyme --hash FILE...`: one line a file, the track hash in upper-case hex
// and the file's name.  A file that cannot be read gets a one-line message on
// `errors`; the exit code is then 1, else 0.
int HashCommand(const std::vector<std::string>& paths, std::ostream& out, std::ostream& errors);
