// Command-line options that work on track files without opening the editor.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/track_grid.h"

// `plyme --hash FILE...`: one line a file, the track hash in upper-case hex
// and the file's name.  A file that cannot be read gets a one-line message on
// `errors`; the exit code is then 1, else 0.
int HashCommand(const std::vector<std::string>& paths, std::ostream& out, std::ostream& errors);

// `plyme --convert IN OUT [--format raw|onefile|binary|text]`: loads IN as the
// editor would and saves it to OUT through the same save, in the given
// format or else in the format the track came in.  Exit code 0 on success,
// 1 with a one-line message otherwise.  `has_non_standard_content` guesses
// the creator of a track that has no metadata.
int ConvertCommand(const std::vector<std::string>& arguments, std::ostream& errors,
                   const std::function<bool(const TrackGrid&)>& has_non_standard_content);

// The two as options of the command line, on the standard streams.
int RunHashCommand(const std::vector<std::string>& values);
int RunConvertCommand(const std::vector<std::string>& values);
