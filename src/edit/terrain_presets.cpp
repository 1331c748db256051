/*
 * Reads run-length encoded terrain layers from a binary image and unpacks one into the grid.
 * Loading fetches the file and hands it to the parser, which follows a table of positions to each
 * name and its still encoded data. Decoding happens only when a preset is applied.
 */
#include "edit/terrain_presets.h"

#include <algorithm>

namespace {

// A signed 16-bit little-endian number; bytes past the end read as zero.
int ReadWord(const Bytes& file, std::size_t offset) {
  int low = offset < file.size() ? file[offset] : 0;
  int high = offset + 1 < file.size() ? file[offset + 1] : 0;
  int value = low | (high << 8);
  return value >= 0x8000 ? value - 0x10000 : value;
}

// Up to `length` bytes from `offset`, fewer where the file ends.
Bytes ReadSpan(const Bytes& file, std::size_t offset, int length) {
  if (length <= 0 || offset >= file.size()) return {};
  std::size_t end = std::min(file.size(), offset + static_cast<std::size_t>(length));
  return Bytes(file.begin() + static_cast<long>(offset), file.begin() + static_cast<long>(end));
}

}  // namespace

std::vector<TerrainPreset> ParseTerrainPresets(const Bytes& file) {
  std::vector<TerrainPreset> presets;
  int count = std::clamp(ReadWord(file, 4), 0, MAX_TERRAIN_PRESETS);
  for (int i = 1; i <= count; ++i) {
    int position = ReadWord(file, 4 + 2 * static_cast<std::size_t>(i));
    // Positions count from 1, and zero or a negative one is sent to the end of the file, where
    // every read gives zero, so the preset is empty but keeps its place in the list.
    std::size_t at = position >= 1 ? static_cast<std::size_t>(position - 1) : file.size();
    TerrainPreset preset;
    int name_length = ReadWord(file, at);
    Bytes name = ReadSpan(file, at + 2, name_length);
    preset.name.assign(name.begin(), name.end());
    // A negative length counts as 0, so the data length is then read directly after the name
    // length.
    std::size_t data_at = at + 2 + static_cast<std::size_t>(std::max(name_length, 0));
    preset.data = ReadSpan(file, data_at + 2, ReadWord(file, data_at));
    presets.push_back(std::move(preset));
  }
  return presets;
}

std::vector<TerrainPreset> LoadTerrainPresets(const std::string& home_directory) {
  std::optional<Bytes> file = ReadWholeFile(DataFilePath(home_directory, "terrains.dat"));
  return file ? ParseTerrainPresets(*file) : std::vector<TerrainPreset>{};
}

void ApplyTerrainPreset(const Bytes& data, TrackGrid& grid) {
  constexpr int CELLS = GRID_SIZE * GRID_SIZE;
  int cell = 0;
  auto put = [&](std::uint8_t code) {
    if (cell >= CELLS) return;
    // Cell 30 becomes column 1, row 2.
    grid.At(cell % GRID_SIZE + 1, cell / GRID_SIZE + 1).terrain = code;
    ++cell;
  };
  for (std::size_t i = 0; i < data.size() && cell < CELLS; ++i) {
    std::uint8_t b = data[i];
    if (b < 0x80) {
      put(b);
      continue;
    }
    std::uint8_t value = i + 1 < data.size() ? data[i + 1] : 0;
    ++i;
    // The bytes 0x83, 5 write terrain 5 three times; 0x80 writes nothing but still consumes its
    // value byte.
    for (int n = 0; n < b - 0x80; ++n) put(value);
  }
  while (cell < CELLS) put(0);
}
