// The terrain presets of "New Track", read from terrains.dat in the home
// directory: a named, run-length encoded terrain layer each.
#pragma once
#include <string>
#include <vector>

#include "model/track_grid.h"
#include "platform/fs.h"

constexpr int MAX_TERRAIN_PRESETS = 100;

struct TerrainPreset {
  std::string name;
  Bytes data;  // the encoded terrain of the 900 cells
};

// The presets of a terrains.dat image, at most MAX_TERRAIN_PRESETS.  Records
// that point outside the file or run past its end keep what lies inside it.
std::vector<TerrainPreset> ParseTerrainPresets(const Bytes& file);
// A missing file gives no presets.
std::vector<TerrainPreset> LoadTerrainPresets(const std::string& home_directory);

// Decodes the data into the terrain of every cell (row by row from the
// north-west); cells the data does not reach become grass.  Elements and
// colours are not touched.
void ApplyTerrainPreset(const Bytes& data, TrackGrid& grid);
