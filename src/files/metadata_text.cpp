// The text form: a "[smdf]" line, then "key=value" lines.
#include <algorithm>
#include <climits>

#include "files/metadata_forms.h"
#include "files/utf8_text.h"
#include "platform/text.h"

namespace {

// Applies to each text value on reading; the writer does not shorten.
constexpr std::size_t MAX_TEXT_CHARACTERS = 64;
constexpr const char* LINE_END = "\r\n";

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

// "2024-3-15" gives year 2024, then month 3 from "3-15" and day 15 from "15". A missing part stays
// 0, unknown, and so does a month above 12 or a day above 31. The year is held within 1900 to
// 3000, which also makes it fit 16 bits.
CreationDate ParseDate(std::string_view value) {
  CreationDate date;
  date.year = static_cast<std::int16_t>(std::clamp<long long>(LeadingInteger(value), 1900, 3000));
  std::size_t dash = value.find('-');
  if (dash == std::string_view::npos) return date;
  std::string_view rest = value.substr(dash + 1);
  long long month = LeadingInteger(rest);
  date.month = static_cast<std::uint8_t>(month < 0 || month > 12 ? 0 : month);
  dash = rest.find('-');
  if (dash == std::string_view::npos) return date;
  long long day = LeadingInteger(rest.substr(dash + 1));
  date.day = static_cast<std::uint8_t>(day < 0 || day > 31 ? 0 : day);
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

void ApplyLine(std::string_view raw, TrackMetadata& metadata) {
  const std::string line = Trimmed(raw);
  // Only the first equals sign separates, so a value may contain more of them. A line with none,
  // such as a blank one, is skipped.
  std::size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  // Keys match in any letter case, in their long form or as the lowered tag of the binary form.
  std::string key = Lowered(Trimmed(line.substr(0, equals)));
  const std::string value = Trimmed(line.substr(equals + 1));
  // The cut comes after the conversion to UTF-8, so that it counts characters and not bytes. Dates
  // and numbers below are parsed from the uncut value.
  std::string text = FirstCharacters(Utf8OrLatin1(value), MAX_TEXT_CHARACTERS);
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

// A line break inside a value would start a line of its own when read back.
std::string OneLine(const std::string& text) {
  std::string line = text;
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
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

// The signature needs its line break, since ReadTrackMetadata does not accept the form without
// one. Unknown or empty values are left out, and the clearing before a read supplies their
// defaults.
Bytes WriteTextMetadata(const TrackMetadata& metadata) {
  std::string out = std::string("[smdf]") + LINE_END;
  auto line = [&](const char* key, const std::string& value) { out += key + OneLine(value) + LINE_END; };
  if (!metadata.title.empty()) line("title=", metadata.title);
  if (!metadata.author.empty()) line("author=", metadata.author);
  if (!metadata.comment.empty()) line("comment=", metadata.comment);
  if (!metadata.tour_info.empty()) line("tour_info=", metadata.tour_info);
  const CreationDate& date = metadata.creation_date;
  if (date.year != 0) {
    // An unknown month or day is written as 0, and ParseDate reads it back as unknown.
    line("creation_date=", std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day));
  }
  line("tool=", metadata.tool);
  // ParseVersion reverses this text: 20601 is written as "2.6.1" and reads back as 20601.
  line("tool_version=", VersionText(metadata.tool_version));
  if (metadata.editing_time >= 0) line("editing_time=", std::to_string(metadata.editing_time));
  return Bytes(out.begin(), out.end());
}
