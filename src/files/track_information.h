// The texts the Track Information dialog shows for the parts of a track's
// metadata that it does not let the user edit, and the title it offers for a
// track that has none.
#pragma once
#include <cstdint>
#include <string>

#include "files/metadata.h"

// MYTRACK.TRK gives "Mytrack": the name up to its first ".", first letter in
// upper case and the rest in lower case.
std::string TitleFromFileName(const std::string& file_name);
// "17-10-2016", "10-2016", "2016", or "Unknown" for year 0.
std::string CreationDateText(const CreationDate& date);
// "Plyme 2.6.1", "Stunts 1.0": the tool's first 32 characters and, when the
// version is not 0, major.minor and a patch number that is not 0.
std::string CreatedWithText(const std::string& tool, std::uint32_t tool_version);
// The total with the time of this session, `session_seconds`, added:
// 1h 2' 3" or 5' 30"; "Unknown" for an editing time of -1
// (or any other negative value a file may hold).
std::string EditingTimeText(std::int32_t editing_time, double session_seconds);
