// What the tests of the 3D models share: every element's model, built once
// from the installed catalog and element table, and the players' tracks.
#pragma once
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "render3d/piece_models.h"
#include "test_support.h"

struct Models {
  TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  PieceShapes shapes = LoadPieceShapes(BuiltHomeDirectory());
  PieceModels pieces = BuildPieceModels(catalog, shapes, DefaultModelPalette());
};

inline const Models& TheModels() {
  static const Models models;
  return models;
}

// The names of the shared tracks and replays (in SharedTracksDirectory()).
inline std::vector<std::string> SharedTrackFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(SharedTracksDirectory())) {
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".trk" || extension == ".rpl") files.push_back(entry.path().filename().string());
  }
  return files;
}
