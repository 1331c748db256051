// The 32-bit hash by which well-known tracks are recognised.
#pragma once
#include <cstdint>

#include "model/track_grid.h"

// Covers the 1801 track bytes as the track file stores them; the creator byte
// is left out, so the editor that saved a track does not change its identity.
std::uint32_t ComputeTrackHash(const TrackGrid& grid);
