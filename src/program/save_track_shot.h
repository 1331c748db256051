// The track-shot of the program's own track, as the editor shows it.
#pragma once
#include <string>

struct Program;

// Renders the program's track and writes it to `path` (see WriteTrackShot).
bool SaveTrackShot(const Program& p, const std::string& path);
