// The binary form: "smdf", a 32-bit zero, then tagged chunks.
#include <cstring>

#include "files/metadata_forms.h"
#include "files/utf8_text.h"
#include "platform/little_endian.h"

namespace {

constexpr std::size_t HEADER_SIZE = 8;
constexpr std::size_t CHUNK_HEADER_SIZE = 6;
constexpr std::size_t RUN_SIZE = 5;
constexpr std::size_t MAX_RUN = 255;
// Chunk lengths are signed 16-bit numbers.
constexpr std::size_t MAX_CHUNK = 32767;

// Chunk text has no terminating zero, so its length has to come from the chunk header.
std::string Text(const std::uint8_t* p, std::size_t n) {
  return Utf8OrLatin1(std::string_view(reinterpret_cast<const char*>(p), n));
}

// Cells in run order: y = 1..30 outside, x = 1..30 inside.
template <typename Grid>
auto& RunCell(Grid& grid, int index) {
  // With 30 cells to a row, index 0 is (1, 1), 29 is (30, 1) and 30 is (1, 2).
  return grid.At(index % GRID_SIZE + 1, index / GRID_SIZE + 1);
}

// Each run is a count byte followed by the 16-bit border and background colours. Runs that end
// early leave the remaining cells as they were, and bytes beyond the last cell are ignored.
void DecodeColourRuns(const std::uint8_t* runs, std::size_t size, TrackGrid& grid) {
  std::size_t at = 0;
  int left = 0;
  std::uint32_t border = 0, background = 0;
  for (int cell = 0; cell < GRID_SIZE * GRID_SIZE; ++cell) {
    if (left == 0) {
      // at grows only by sizes already checked here, so the unsigned subtraction cannot wrap.
      if (size - at < RUN_SIZE) return;
      // A count byte of 0 means 256 cells. The encoder stops at 255 and so has no need of that
      // case.
      left = runs[at] == 0 ? 256 : runs[at];
      border = FromCellColour16(ReadU16(runs + at + 1));
      background = FromCellColour16(ReadU16(runs + at + 3));
      at += RUN_SIZE;
    }
    RunCell(grid, cell).border_colour = border;
    RunCell(grid, cell).background_colour = background;
    --left;
  }
}

// A grid of one colour gives runs of 255, 255, 255 and 135 cells, 20 bytes in all. Even 900 runs
// of one cell take 4500 bytes, well within a chunk.
Bytes EncodeColourRuns(const TrackGrid& grid) {
  Bytes runs;
  auto emit = [&](std::size_t count, std::uint32_t border, std::uint32_t background) {
    runs.push_back(static_cast<std::uint8_t>(count));
    PutU16(runs, ToCellColour16(border));
    PutU16(runs, ToCellColour16(background));
  };
  // Starting with the colours of cell 0 makes the first pass count that cell, so no run of length
  // 0 is emitted.
  std::uint32_t border = RunCell(grid, 0).border_colour, background = RunCell(grid, 0).background_colour;
  std::size_t count = 0;
  for (int cell = 0; cell < GRID_SIZE * GRID_SIZE; ++cell) {
    const TrackCell& c = RunCell(grid, cell);
    if (c.border_colour == border && c.background_colour == background && count < MAX_RUN) {
      ++count;
      continue;
    }
    emit(count, border, background);
    border = c.border_colour, background = c.background_colour, count = 1;
  }
  // The loop emits a run only when the next one begins, so the last is still pending here.
  emit(count, border, background);
  return runs;
}

bool AnyCellColoured(const TrackGrid& grid) {
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (grid.At(x, y).border_colour != 0 || grid.At(x, y).background_colour != 0) return true;
  return false;
}

// The tag must have four characters and the data at most MAX_CHUNK bytes: a longer length would
// read back as negative and end the parsing.
void PutChunk(Bytes& out, const char* tag, const Bytes& data) {
  out.insert(out.end(), tag, tag + 4);
  PutU16(out, static_cast<std::uint16_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
}

void PutTextChunk(Bytes& out, const char* tag, const std::string& text) {
  // An empty text gets no chunk, because the reader stops at a length of 0 and would lose the
  // chunks after it.
  if (text.empty()) return;
  std::string fitted = FitUtf8(text, MAX_CHUNK);
  PutChunk(out, tag, Bytes(fitted.begin(), fitted.end()));
}

}  // namespace

// Expects the caller to have checked the signature. The second half of the header is skipped
// unread, and data shorter than the header yields nothing. Chunks may come in any order; a
// repeated one replaces the earlier value.
void ReadBinaryMetadata(const Bytes& data, TrackMetadata& metadata, TrackGrid& grid) {
  const std::uint8_t* base = data.data();
  std::size_t at = HEADER_SIZE;
  while (at < data.size()) {
    if (data.size() - at < CHUNK_HEADER_SIZE) return;
    const std::uint8_t* tag = base + at;
    std::int16_t signed_length = static_cast<std::int16_t>(ReadU16(base + at + 4));
    at += CHUNK_HEADER_SIZE;
    // Without a positive length there is no way to find the next chunk. A stored 0x8000, for
    // example, reads as -32768.
    if (signed_length <= 0) return;
    std::size_t length = static_cast<std::size_t>(signed_length);
    // A chunk cut off by the end of the data is not used.
    if (data.size() - at < length) return;
    const std::uint8_t* body = base + at;
    auto is = [&](const char* name) { return std::memcmp(tag, name, 4) == 0; };
    if (is("Titl")) {
      metadata.title = Text(body, length);
    } else if (is("Autr")) {
      metadata.author = Text(body, length);
    } else if (is("Comm")) {
      metadata.comment = Text(body, length);
    } else if (is("Chmp")) {
      metadata.tour_info = Text(body, length);
    } else if (is("Date")) {
      if (length != 4) return;
      metadata.creation_date = {static_cast<std::int16_t>(ReadU16(body)), body[2], body[3]};
    } else if (is("Tool")) {
      if (length < 5) return;
      // The name fills all but the last four bytes, which hold the version: a length of 9 means a
      // name of 5 bytes.
      metadata.tool = Text(body, length - 4);
      metadata.tool_version = ReadU32(body + length - 4);
    } else if (is("Etim")) {
      if (length != 4) return;
      metadata.editing_time = KnownEditingTime(static_cast<std::int32_t>(ReadU32(body)));
    } else if (is("Colr")) {
      DecodeColourRuns(body, length, grid);
    }
    // Chunks with an unknown tag also get here and are passed over by their length.
    at += length;
  }
}

Bytes WriteBinaryMetadata(const TrackMetadata& metadata, const TrackGrid& grid) {
  Bytes out = {'s', 'm', 'd', 'f'};
  PutU32(out, 0);
  PutTextChunk(out, "Titl", metadata.title);
  PutTextChunk(out, "Autr", metadata.author);
  PutTextChunk(out, "Comm", metadata.comment);
  PutTextChunk(out, "Chmp", metadata.tour_info);
  if (metadata.creation_date.year != 0) {
    Bytes date;
    PutU16(date, static_cast<std::uint16_t>(metadata.creation_date.year));
    date.push_back(metadata.creation_date.month);
    date.push_back(metadata.creation_date.day);
    PutChunk(out, "Date", date);
  }
  // Leaves room for the version behind the name. WriteTrackMetadata fills in an empty name
  // beforehand; a chunk with the version alone would be under the 5 bytes the reader requires.
  std::string tool = FitUtf8(metadata.tool, MAX_CHUNK - 4);
  Bytes tool_data(tool.begin(), tool.end());
  PutU32(tool_data, metadata.tool_version);
  PutChunk(out, "Tool", tool_data);
  if (metadata.editing_time >= 0) {
    Bytes time;
    PutU32(time, static_cast<std::uint32_t>(metadata.editing_time));
    PutChunk(out, "Etim", time);
  }
  // Uncoloured grids get no chunk, and reading such a block leaves the cells of the grid
  // untouched.
  if (AnyCellColoured(grid)) PutChunk(out, "Colr", EncodeColourRuns(grid));
  return out;
}
