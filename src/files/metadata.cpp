/*
 * Converts between a metadata block and TrackMetadata, and between 32-bit cell colours and their
 * 16-bit form. Reading clears the old values, then picks a parser by the signature at the front of
 * the data. Writing first settles the tool name and the editing time, then picks the writer by the
 * requested format. The caller's clock reading links the two: reading starts a session with it and
 * writing adds the time passed since.
 */
#include "files/metadata.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "files/metadata_forms.h"
#include "platform/little_endian.h"

namespace {

bool StartsWith(const Bytes& data, const char* prefix) {
  std::size_t n = std::strlen(prefix);
  return data.size() >= n && std::memcmp(data.data(), prefix, n) == 0;
}

bool IsLineBreak(std::uint8_t c) { return c == '\r' || c == '\n'; }

// Moving session_start to the clock keeps a second save from counting the same seconds again. With
// 100 stored, a session begun at 50 and a clock of 80.4, the total is 130 and the next session
// starts at 80.4. A clock that went back adds nothing.
void BringEditingTimeUpToDate(TrackMetadata& metadata, double clock) {
  if (metadata.editing_time < 0) return;
  if (clock > metadata.session_start) {
    double total = std::round(metadata.editing_time + (clock - metadata.session_start));
    // The limit is tested on the double, because converting a value outside the 32-bit range would
    // be undefined.
    metadata.editing_time = total >= INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
  }
  metadata.session_start = clock;
}

}  // namespace

TrackMetadata NewTrackMetadata(const std::string& author, CreationDate today, double clock) {
  TrackMetadata metadata;
  metadata.author = author;
  metadata.creation_date = today;
  metadata.tool = OWN_TOOL_NAME;
  metadata.tool_version = OWN_TOOL_VERSION;
  metadata.editing_time = 0;
  metadata.session_start = clock;
  return metadata;
}

void ClearTrackMetadata(TrackMetadata& metadata, double clock) {
  metadata.title.clear();
  metadata.author.clear();
  metadata.comment.clear();
  metadata.tour_info.clear();
  metadata.creation_date = {};
  metadata.editing_time = -1;
  metadata.session_start = clock;
}

std::optional<StorageFormat> ReadTrackMetadata(const Bytes& data, double clock, TrackMetadata& metadata,
                                               TrackGrid& grid) {
  ClearTrackMetadata(metadata, clock);
  if (StartsWith(data, "smdf")) {
    ReadBinaryMetadata(data, metadata, grid);
    return StorageFormat::BinarySplit;
  }
  if (StartsWith(data, "[smdf]") && data.size() > 6 && IsLineBreak(data[6])) {
    // Skips one line break, which may be a CR LF pair: the text then starts at 8, otherwise at 7.
    std::size_t start = data.size() > 7 && IsLineBreak(data[7]) ? 8 : 7;
    ReadTextMetadata(Bytes(data.begin() + static_cast<std::ptrdiff_t>(start), data.end()), metadata);
    return StorageFormat::TextSplit;
  }
  return std::nullopt;
}

Bytes WriteTrackMetadata(TrackMetadata& metadata, const TrackGrid& grid, StorageFormat format, double clock) {
  if (format == StorageFormat::Raw) return {};
  if (metadata.tool.empty()) {
    metadata.tool = OWN_TOOL_NAME;
    metadata.tool_version = OWN_TOOL_VERSION;
  }
  BringEditingTimeUpToDate(metadata, clock);
  return format == StorageFormat::TextSplit ? WriteTextMetadata(metadata) : WriteBinaryMetadata(metadata, grid);
}

std::uint16_t ToCellColour16(std::uint32_t word) {
  // 0xF81F is reserved for word 0, the value of a cell without a colour.
  if (word == 0) return 0xF81F;
  std::uint32_t red = (word >> 19) & 0x1F, green = (word >> 10) & 0x3F, blue = (word >> 3) & 0x1F;
  return static_cast<std::uint16_t>((red << 11) | (green << 5) | blue);
}

std::uint32_t FromCellColour16(std::uint16_t value) {
  if (value == 0xF81F) return 0;
  // The low bits dropped by the short form come back as zero: 0xFF123456 is stored as 0x11AA and
  // returns as 0xFF103450.
  std::uint32_t r = (value >> 8) & 0xF8, g = (value >> 3) & 0xFC, b = (value << 3) & 0xF8;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

Bytes ConvertCellColour(const Bytes& colour) {
  Bytes converted;
  if (colour.size() == 4) PutU16(converted, ToCellColour16(ReadU32(colour.data())));
  if (colour.size() == 2) PutU32(converted, FromCellColour16(ReadU16(colour.data())));
  return converted;
}

std::string VersionText(std::uint32_t tool_version) {
  std::uint32_t major = tool_version / 10000, minor = tool_version % 10000 / 100, patch = tool_version % 100;
  std::string text = std::to_string(major);
  // A zero minor part is still written when a patch follows, so 20001 gives "2.0.1" and not "2.1".
  if (minor != 0 || patch != 0) text += "." + std::to_string(minor);
  if (patch != 0) text += "." + std::to_string(patch);
  return text;
}
