// The text form: a "[smdf]" line, then "key=value" lines.  A text that a
// plain line cannot carry (a line break or another control character, blanks
// at either end) is written twice: as a plain line for any reader, with
// blanks for the control characters, and after it under the key with "*"
// appended ("title*="), its bytes other than printable ones escaped as "%XX".
// A later line overrides an earlier one, so this program reads back exactly
// what it wrote, and readers that know only the plain keys skip the line.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "files/metadata_forms.h"
#include "files/utf8_text.h"
#include "platform/text.h"

namespace {

constexpr const char* LINE_END = "\r\n";
constexpr int YEAR_MIN = 1900, YEAR_MAX = 3000;
constexpr int MONTH_MAX = 12, DAY_MAX = 31;
constexpr char ESCAPE = '%';
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The integer at the start of the text (after spaces, with an optional sign),
// 0 when there is none; clamped to the range of 32-bit numbers.
long long LeadingInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Capping after each digit keeps a long row of digits from overflowing. The cap lies above
    // INT32_MAX, so "99999999999" still ends at that limit in the final clamp.
    value = std::min<long long>(value * 10 + (c - '0'), 1LL << 32);
  }
  value = negative ? -value : value;
  return std::clamp<long long>(value, INT32_MIN, INT32_MAX);
}

CreationDate ParseDate(std::string_view value) {
  CreationDate date;
  date.year = static_cast<std::int16_t>(std::clamp<long long>(LeadingInteger(value), YEAR_MIN, YEAR_MAX));
  std::size_t dash = value.find('-');
  if (dash == std::string_view::npos) return date;
  std::string_view rest = value.substr(dash + 1);
  long long month = LeadingInteger(rest);
  date.month = static_cast<std::uint8_t>(month < 0 || month > MONTH_MAX ? 0 : month);
  dash = rest.find('-');
  if (dash == std::string_view::npos) return date;
  long long day = LeadingInteger(rest.substr(dash + 1));
  date.day = static_cast<std::uint8_t>(day < 0 || day > DAY_MAX ? 0 : day);
  return date;
}

// Reads up to three parts and leaves missing ones at 0: "2.6.1" gives 20601 and "2.6" gives 20600.
// Anything after a third dot is ignored.
std::uint32_t ParseVersion(std::string_view value) {
  long long parts[3] = {0, 0, 0};
  int count = 0;
  while (count < 3) {
    std::size_t dot = value.find('.');
    // Without a dot, substr takes the whole rest, which makes this the last part.
    parts[count++] = LeadingInteger(value.substr(0, dot));
    if (dot == std::string_view::npos) break;
    value = value.substr(dot + 1);
  }
  long long version = parts[0] * 10000 + parts[1] * 100 + parts[2];
  return static_cast<std::uint32_t>(version);
}

int HexValue(char c) {
  const char* at = std::strchr(HEX_DIGITS, std::toupper(static_cast<unsigned char>(c)));
  return c != '\0' && at != nullptr ? static_cast<int>(at - HEX_DIGITS) : -1;
}

// "%XX" gives the byte of hex value XX; a "%" without two hex digits stays.
std::string Unescaped(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const int high = i + 2 < value.size() && value[i] == ESCAPE ? HexValue(value[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(value[i + 2]) : -1;
    if (low < 0) {
      text += value[i];
      continue;
    }
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return text;
}

std::string Escaped(const std::string& text) {
  std::string value;
  for (unsigned char c : text) {
    if (IsControl(c) || c == ' ' || c == ESCAPE) {
      value += ESCAPE;
      value += HEX_DIGITS[c >> 4];
      value += HEX_DIGITS[c & 15];
    } else {
      value += static_cast<char>(c);
    }
  }
  return value;
}

void ApplyLine(std::string_view raw, TrackMetadata& metadata) {
  const std::string line = Trimmed(raw);
  std::size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  std::string key = Lowered(Trimmed(line.substr(0, equals)));
  const std::string value = Trimmed(line.substr(equals + 1));
  const bool escaped = key.ends_with('*');
  if (escaped) key.pop_back();
  std::string text =
      FirstCharacters(Utf8OrLatin1(escaped ? Unescaped(value) : value), MAX_TEXT_FORM_CHARACTERS);
  // Only texts have an escaped form.
  if (escaped && key != "title" && key != "author" && key != "comment" && key != "tour_info" && key != "tool")
    return;
  if (key == "title" || key == "titl") {
    metadata.title = text;
  } else if (key == "author" || key == "autr") {
    metadata.author = text;
  } else if (key == "comment" || key == "comm") {
    metadata.comment = text;
  } else if (key == "tour_info" || key == "chmp") {
    metadata.tour_info = text;
  } else if (key == "creation_date" || key == "date") {
    metadata.creation_date = ParseDate(value);
  } else if (key == "tool") {
    metadata.tool = text;
  } else if (key == "tool_version") {
    metadata.tool_version = ParseVersion(value);
  } else if (key == "editing_time" || key == "etim") {
    metadata.editing_time = KnownEditingTime(static_cast<std::int32_t>(LeadingInteger(value)));
  }
}

// The text on one line that reads back as itself, with control characters
// made blanks; whether that is the text as it is.
std::string PlainLine(const std::string& text, bool& exact) {
  std::string line = text;
  std::replace_if(line.begin(), line.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }, ' ');
  exact = line == text && Trimmed(line) == line;
  return line;
}

}  // namespace

void ReadTextMetadata(const Bytes& data, TrackMetadata& metadata) {
  std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  std::size_t start = 0;
  // Runs one step past the last character so that a final line without a line break is applied
  // too. A CR LF pair produces an extra empty line, which ApplyLine drops.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == '\r' || text[at] == '\n') {
      ApplyLine(text.substr(start, at - start), metadata);
      start = at + 1;
    }
  }
}

CreationDate TextFormDate(const CreationDate& date) {
  if (date.year < YEAR_MIN || date.year > YEAR_MAX) return {};
  return {date.year, date.month > MONTH_MAX ? std::uint8_t{0} : date.month,
          date.day > DAY_MAX ? std::uint8_t{0} : date.day};
}

Bytes WriteTextMetadata(const TrackMetadata& metadata) {
  std::string out = std::string("[smdf]") + LINE_END;
  auto line = [&](const std::string& key, const std::string& value) { out += key + "=" + value + LINE_END; };
  auto text = [&](const std::string& key, const std::string& value) {
    bool exact = true;
    line(key, PlainLine(value, exact));
    if (!exact) line(key + "*", Escaped(value));
  };
  if (!metadata.title.empty()) text("title", metadata.title);
  if (!metadata.author.empty()) text("author", metadata.author);
  if (!metadata.comment.empty()) text("comment", metadata.comment);
  if (!metadata.tour_info.empty()) text("tour_info", metadata.tour_info);
  const CreationDate date = TextFormDate(metadata.creation_date);
  if (date.year != 0) {
    line("creation_date", std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day));
  }
  text("tool", metadata.tool);
  line("tool_version", VersionText(metadata.tool_version));
  if (metadata.editing_time >= 0) line("editing_time", std::to_string(metadata.editing_time));
  return Bytes(out.begin(), out.end());
}
