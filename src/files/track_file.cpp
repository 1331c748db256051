/*
 * Converts between the grid in memory and its fixed block of bytes, which is either a track file's
 * start or embedded in a replay. Readers take an offset into the data, and replay offsets are
 * worked out from the file's length. Writing first builds the full content in memory and only then
 * replaces the file, so a refused replay leaves the disk untouched.
 */
#include "files/track_file.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/little_endian.h"
#include "platform/text.h"

namespace {

constexpr std::size_t BACKGROUND_OFFSET = 900;
constexpr std::size_t TERRAIN_OFFSET = 901;
constexpr std::size_t CREATOR_OFFSET = 1801;
constexpr std::size_t REPLAY_NAME_OFFSET = 13;
constexpr std::size_t REPLAY_NAME_SIZE = 9;

// In both forms the length without frames is the block offset plus the 1802-byte block (26 + 1802
// = 1828), and each frame adds one byte.
struct ReplayForm {
  std::size_t count_offset;
  std::size_t block_offset;
  std::size_t length_without_frames;
};
constexpr ReplayForm REPLAY_FORMS[] = {{24, 26, 1828}, {22, 24, 1826}};

// Elements are stored with the highest y first and terrain with the lowest: on a 30 by 30 grid,
// cell (1, 1) has its element at 870 and its terrain at 901.
std::size_t ElementOffset(int x, int y) { return static_cast<std::size_t>((GRID_SIZE - y) * GRID_SIZE + (x - 1)); }
std::size_t TerrainOffset(int x, int y) {
  return TERRAIN_OFFSET + static_cast<std::size_t>((y - 1) * GRID_SIZE + (x - 1));
}

// Offset of the block for a length that fits a header form, else npos.
std::size_t ReplayBlockOffset(const Bytes& replay) {
  for (const ReplayForm& form : REPLAY_FORMS) {
    if (replay.size() < form.count_offset + 2) continue;
    std::size_t frames = ReadU16(&replay[form.count_offset]);
    // Only an exact length matches: a count of 100 at offset 24 needs 1928 bytes. A match also
    // proves that the whole block lies inside the replay.
    if (frames + form.length_without_frames == replay.size()) return form.block_offset;
  }
  return std::string::npos;
}

}  // namespace

void ReadTrackBlock(const Bytes& data, std::size_t offset, TrackGrid& grid) {
  auto read = [&](std::size_t at, std::uint8_t& target) {
    // Past the end of the data the target keeps its old value, so a short file changes only part
    // of the grid.
    if (offset + at < data.size()) target = data[offset + at];
  };
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      TrackCell& cell = grid.At(x, y);
      read(ElementOffset(x, y), cell.track);
      read(TerrainOffset(x, y), cell.terrain);
      cell.background_colour = 0;
      cell.border_colour = 0;
    }
  }
  read(BACKGROUND_OFFSET, grid.background);
  read(CREATOR_OFFSET, grid.creator_marker);
}

Bytes WriteTrackBlock(const TrackGrid& grid) {
  Bytes block(TRACK_BLOCK_SIZE);
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      block[ElementOffset(x, y)] = grid.At(x, y).track;
      block[TerrainOffset(x, y)] = grid.At(x, y).terrain;
    }
  }
  block[BACKGROUND_OFFSET] = grid.background;
  block[CREATOR_OFFSET] = grid.creator_marker;
  return block;
}

std::size_t LocateReplayTrack(const Bytes& replay) {
  std::size_t offset = ReplayBlockOffset(replay);
  // An unknown layout is read from offset 0, whereas WriteReplayTrack refuses it.
  return offset == std::string::npos ? 0 : offset;
}

std::string ReplayTrackName(const Bytes& replay) {
  std::string name;
  // The name ends at a zero byte, after nine bytes or at the end of the data, so it can be empty.
  for (std::size_t i = REPLAY_NAME_OFFSET; i < REPLAY_NAME_OFFSET + REPLAY_NAME_SIZE && i < replay.size(); ++i) {
    if (replay[i] == 0) break;
    name += static_cast<char>(std::tolower(replay[i]));
  }
  return name;
}

bool IsReplayName(const std::string& path) { return EndsWithIgnoringCase(path, ".rpl"); }

bool WriteReplayTrack(Bytes& replay, const TrackGrid& grid) {
  std::size_t offset = ReplayBlockOffset(replay);
  // Leaves the replay bytes unchanged on refusal.
  if (offset == std::string::npos) return false;
  Bytes block = WriteTrackBlock(grid);
  std::copy(block.begin(), block.end(), replay.begin() + static_cast<std::ptrdiff_t>(offset));
  return true;
}

bool ReadTrackFromFile(const std::string& path, TrackGrid& grid) {
  std::optional<Bytes> data = ReadWholeFile(ResolvePathCase(path), MAX_TRACK_FILE_SIZE);
  if (!data) return false;
  ReadTrackBlock(*data, IsReplayName(path) ? LocateReplayTrack(*data) : 0, grid);
  return true;
}

// Written here means only that `content` is ready; on any other result it is left as it was.
TrackWriteResult TrackFileContent(const std::string& path, const TrackGrid& grid, Bytes& content) {
  if (!IsReplayName(path)) {
    content = WriteTrackBlock(grid);
    return TrackWriteResult::Written;
  }
  // A replay's header and frames can't be made from a grid, so there must be an existing file to
  // put the block into.
  if (!FileExists(path)) return TrackWriteResult::ReplayMissing;
  std::optional<Bytes> replay = ReadWholeFile(path, MAX_TRACK_FILE_SIZE);
  if (!replay) return TrackWriteResult::WriteFailed;
  if (!WriteReplayTrack(*replay, grid)) return TrackWriteResult::ReplayLayoutUnknown;
  content = std::move(*replay);
  return TrackWriteResult::Written;
}

TrackWriteResult WriteTrackToFile(const std::string& path, const TrackGrid& grid) {
  Bytes content;
  const TrackWriteResult result = TrackFileContent(path, grid, content);
  if (result != TrackWriteResult::Written) return result;
  return WriteFileAtomic(path, content) ? TrackWriteResult::Written : TrackWriteResult::WriteFailed;
}

const char* TrackWriteMessage(TrackWriteResult result) {
  switch (result) {
    case TrackWriteResult::Written: return "";
    case TrackWriteResult::WriteFailed: return "The file could not be written";
    case TrackWriteResult::WriteProtected: return "The file is read-only: track not saved";
    case TrackWriteResult::ReplayMissing: return "Can't write to replay if it doesn't exist";
    case TrackWriteResult::ReplayLayoutUnknown: return "Not a replay the game wrote: track not saved";
    case TrackWriteResult::CompanionName: return "This name is the companion of another track";
  }
  // Reached only by a value outside the enumerators.
  return "";
}
