// The driver's eye: roads of the placed pieces in world space, and cameras
// that sit on them looking along the road.
#pragma once
#include <vector>

#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "render3d/camera.h"
#include "render3d/piece_models.h"

// The road through the element anchored at (x, y) from side `entry` to side
// `exit`, placed on the track; empty when the piece joins no such pair.
std::vector<RoadSample> PlacedRoad(const TrackGrid& grid, const TileCatalog& catalog, const PieceModels& models,
                                   int x, int y, int entry, int exit);

// The point `fraction` of the way along a road (0..1, by length).
RoadSample RoadSampleAt(const std::vector<RoadSample>& road, double fraction);

// The flight of a car that jumps from the end of one road to the start of
// the next: a low arc, without the two ends.
std::vector<RoadSample> JumpBetween(const RoadSample& take_off, const RoadSample& landing);

// The camera of a driver at this point of a road.
Camera DriverCamera(const RoadSample& sample);

// At cell (x, y) looking towards `heading`: on the road there when the
// element covering the cell has one leaving that way, else over the ground.
Camera CellDriverCamera(const TrackGrid& grid, const TileCatalog& catalog, const PieceModels& models, int x, int y,
                        int heading);

// The road heading a driver standing on cell (x, y) would look along: the
// direction of the first opening of the element there, north when none.
int RoadHeadingAt(const TrackGrid& grid, const TileCatalog& catalog, int x, int y);
