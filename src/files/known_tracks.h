// Well-known tracks, recognised by their hash: the six that come with the
// game, a few community tracks, and the registry file "plyme.reg".
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "files/metadata.h"
#include "model/track_grid.h"

constexpr const char* REGISTRY_FILE_NAME = "plyme.reg";
// 32767 entries of at most 32767 bytes each fit below this.
constexpr std::size_t MAX_REGISTRY_FILE_SIZE = std::size_t{1} << 30;

// Fills the metadata of a known track.  True only for the six tracks of the
// game; a community or registry hit fills the metadata and returns false, so
// that the creator is still guessed.  A registry entry in binary form may
// colour the grid's cells.
bool IdentifyKnownTrack(TrackGrid& grid, TrackMetadata& metadata, const std::string& registry_path, double clock);
// The same for a caller that has the grid's hash already.  An empty registry
// path means there is no registry to read.
bool IdentifyKnownTrack(std::uint32_t hash, TrackGrid& grid, TrackMetadata& metadata, const std::string& registry_path,
                        double clock);

// The metadata block the registry file holds for `hash` (the entry of the
// first hash that matches), or nothing.  Every offset the file names is
// checked against its length.
std::optional<Bytes> FindRegistryEntry(const Bytes& registry, std::uint32_t hash);
