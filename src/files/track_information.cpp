/*
 * Turns metadata values into display texts without touching any program state, with zero or
 * negative values standing for what is unknown.
 */
#include "files/track_information.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "files/utf8_text.h"
#include "platform/text.h"

std::string TitleFromFileName(const std::string& file_name) {
  std::string title = Trimmed(file_name, " \t");
  // Without a dot, find gives npos and the whole name is kept.
  title = title.substr(0, title.find('.'));
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto c = static_cast<unsigned char>(title[i]);
    // The cast to unsigned char matters, as toupper and tolower are undefined for negative values.
    title[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return title;
}

std::string CreationDateText(const CreationDate& date) {
  if (date.year == 0) return "Unknown";
  std::string text = std::to_string(date.year);
  // A day without a month is dropped.
  if (date.month == 0) return text;
  text = std::to_string(date.month) + "-" + text;
  if (date.day == 0) return text;
  return std::to_string(date.day) + "-" + text;
}

std::string CreatedWithText(const std::string& tool, std::uint32_t tool_version) {
  std::string text = FirstCharacters(tool, 32);
  if (tool_version == 0) return text;
  // The version packs two decimal digits each for minor and patch: 20601 gives 2.6.1 and 10000
  // gives 1.0.
  text += " " + std::to_string(tool_version / 10000) + "." + std::to_string(tool_version % 10000 / 100);
  if (tool_version % 100 != 0) text += "." + std::to_string(tool_version % 100);
  return text;
}

std::string EditingTimeText(std::int32_t editing_time, double session_seconds) {
  if (editing_time < 0) return "Unknown";
  // The sum is 64-bit, so a large stored time cannot overflow, and a negative session time counts
  // as 0. A total of 3723 gives 1h 2' 3".
  const long long t = editing_time + std::llround(std::max(0.0, session_seconds));
  std::string text;
  if (t >= 3600) text = std::to_string(t / 3600) + "h ";
  return text + std::to_string(t % 3600 / 60) + "' " + std::to_string(t % 60) + "\"";
}
