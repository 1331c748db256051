// The user manual of the help viewer: the lines of manual.txt and the rules
// that make some of them headings, table-of-contents entries and the targets
// those entries jump to (a line that reads ".N." starts section N).
#pragma once
#include <string>
#include <vector>

#include "platform/fs.h"

constexpr int MANUAL_LINES = 1500;       // further lines are ignored
constexpr int MANUAL_LINE_LENGTH = 72;   // characters kept of each line
constexpr int MANUAL_PAGE_LINES = 33;    // lines the viewer shows at once

// Lines numbered from 1 (element 0 is line 1), UTF-8.
using ManualLines = std::vector<std::string>;

// Lines end at CR, LF or CR LF; each is cut to its first MANUAL_LINE_LENGTH
// characters.
ManualLines ParseManual(const Bytes& data);
// "manual.txt" of the home directory (DataFilePath); no lines when it cannot be read.
ManualLines ReadManual(const std::string& home_directory);

// A line whose first "." stands at position 2, 3 or 4 after a number above 0
// ("12. Loading and saving").
bool IsManualHeading(const std::string& line);
// The section a table-of-contents entry jumps to: its leading number when its
// first "." stands at position 1, 2 or 3; 0 when the line is no entry.
int ContentsEntryNumber(const std::string& line);
// The first line that reads ".N.", or 0 when there is none.
int SectionLine(const ManualLines& manual, int section);
// `top_line` kept between 1 and the last line that still fills a page.
int ClampTopLine(const ManualLines& manual, int top_line);
