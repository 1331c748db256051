/*
 * Turns the bytes of the manual into short, valid UTF-8 lines and answers questions about them by
 * line number. Headings and contents entries are both recognised from the place of a line's first
 * point and its leading number, and a contents number is then looked up as a section line.
 */
#include "screens/manual.h"

#include <algorithm>

#include "files/utf8_text.h"
#include "platform/text.h"

namespace {

// The 1-based position of the first "." of the trimmed line (0 when it has
// none) and the number its leading digits make.
struct LineStart {
  std::size_t point = 0;
  int number = 0;
};

LineStart StartOf(const std::string& line) {
  const std::string text = Trimmed(line, " \t");
  LineStart start;
  const std::size_t point = text.find('.');
  // With the point at index 4 or less there are at most four leading digits, so the number cannot
  // overflow. "12. Loading" gives point 3 and number 12; ".5." gives point 1 and number 0.
  if (point == std::string::npos || point > 4) return start;  // no rule looks further
  start.point = point + 1;
  for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    start.number = start.number * 10 + (text[i] - '0');
  return start;
}

}  // namespace

ManualLines ParseManual(const Bytes& data) {
  ManualLines lines;
  std::string line;
  auto finish = [&] {
    if (static_cast<int>(lines.size()) < MANUAL_LINES)
      lines.push_back(FirstCharacters(KeepValidUtf8(line), MANUAL_LINE_LENGTH));
    line.clear();
  };
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\r' || c == '\n') {
      finish();
      // CR LF is one line end, while two LFs in a row leave an empty line between them.
      if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    } else if (line.size() < 4 * MANUAL_LINE_LENGTH) {  // enough bytes for 72 characters of UTF-8
      line += c;
    }
  }
  // Keeps a last line without a line end; a file that ends in one gains no extra empty line.
  if (!line.empty()) finish();
  return lines;
}

ManualLines ReadManual(const std::string& home_directory) {
  const std::optional<Bytes> data = ReadWholeFile(DataFilePath(home_directory, "manual.txt"));
  return data ? ParseManual(*data) : ManualLines{};
}

bool IsManualHeading(const std::string& line) {
  const LineStart start = StartOf(line);
  return start.point >= 2 && start.point <= 4 && start.number > 0;
}

int ContentsEntryNumber(const std::string& line) {
  const LineStart start = StartOf(line);
  return start.point >= 1 && start.point <= 3 ? start.number : 0;
}

int SectionLine(const ManualLines& manual, int section) {
  const std::string target = "." + std::to_string(section) + ".";
  for (std::size_t i = 0; i < manual.size(); ++i)
    if (Trimmed(manual[i], " \t") == target) return static_cast<int>(i) + 1;
  return 0;
}

int ClampTopLine(const ManualLines& manual, int top_line) {
  const int last = std::max(1, static_cast<int>(manual.size()) - (MANUAL_PAGE_LINES - 1));
  return std::clamp(top_line, 1, last);
}
