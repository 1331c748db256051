// Everything the 3D view draws from, built at once when it opens: the facts
// of the pieces, a model for every code and the placed scene of the track.
#pragma once
#include <string>

#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "render3d/camera.h"
#include "render3d/piece_models.h"
#include "render3d/piece_shapes.h"
#include "render3d/track_scene.h"

struct TrackView {
  PieceShapes shapes{};
  PieceModels models;
  TrackScene scene;
};

void BuildTrackView(TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, const PieceShapes& shapes,
                    const ModelPalette& palette);

enum class ShotView { Overview, Start };

// Where the picture of `which` view looks from, for a picture `aspect` times
// as wide as it is high.  The start view is the waiting driver's where the
// driver's eye is in the open, else from behind and above the line.
Camera ShotCamera(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, ShotView which,
                  float aspect);

// A picture of the track in 3D, without a window.
Image DrawTrackPicture(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, ShotView which,
                       int width, int height);
