// Descriptive data kept with a track, and its two stored forms: a binary
// chunked block ("smdf") and a line-oriented text form ("[smdf]").
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "files/storage_format.h"
#include "model/track_grid.h"
#include "platform/fs.h"

struct CreationDate {
  std::int16_t year = 0;  // 0: unknown
  std::uint8_t month = 0;  // 0: unknown
  std::uint8_t day = 0;    // 0: unknown
  bool operator==(const CreationDate&) const = default;
};

struct TrackMetadata {
  std::string title;
  std::string author;
  CreationDate creation_date;
  std::string tool;
  std::uint32_t tool_version = 0;  // major * 10000 + minor * 100 + patch
  std::string comment;
  std::string tour_info;
  std::int32_t editing_time = -1;  // seconds; -1: unknown, never accumulated
  double session_start = 0;        // clock reading; never stored
  bool operator==(const TrackMetadata&) const = default;
};

constexpr const char* OWN_TOOL_NAME = "Plyme";
// Metadata blocks are read whole and are at most 32767 bytes; a companion
// file far larger than that is no companion.
constexpr std::size_t MAX_COMPANION_FILE_SIZE = 64 * 1024;
constexpr std::uint32_t OWN_TOOL_VERSION = 20601;

// The metadata of a track begun now: this program as its tool, `today` as its
// creation date, `author`, no time spent on it yet.
TrackMetadata NewTrackMetadata(const std::string& author, CreationDate today, double clock);

// What loading a track does before it looks for metadata: the texts, the date
// and the editing time are cleared and a session begins; the tool stays.
void ClearTrackMetadata(TrackMetadata& metadata, double clock);

// Parses a block in either form, after clearing as above.  Colour runs colour
// the grid's cells.  Returns the form found (BinarySplit or TextSplit), or
// nothing when the data is in neither form.  Malformed data ends the parsing
// quietly; what was read before stays, and nothing past the data is read.
// Texts keep only their well-formed UTF-8.
std::optional<StorageFormat> ReadTrackMetadata(const Bytes& data, double clock, TrackMetadata& metadata,
                                               TrackGrid& grid);

// The block for `format` (binary for OneFile and BinarySplit, text for
// TextSplit, empty for Raw).  Brings the editing time up to `clock` first and
// names this program as the tool when none is known.
Bytes WriteTrackMetadata(TrackMetadata& metadata, const TrackGrid& grid, StorageFormat format, double clock);

// 4 bytes (a 32-bit colour word, little-endian) give its 2-byte 5-6-5 form and
// 2 bytes give the word back; any other length gives nothing.
Bytes ConvertCellColour(const Bytes& colour);
std::uint16_t ToCellColour16(std::uint32_t word);
std::uint32_t FromCellColour16(std::uint16_t value);

// 20601 gives "2.6.1", 20600 "2.6", 20000 "2".
std::string VersionText(std::uint32_t tool_version);
