#include "render3d/scene_drawing.h"

#include "render3d/horizon.h"
#include "render3d/model_colours.h"

namespace {

constexpr Colour ROUTE_TINT = 0xFF64F0F0;  // the light cyan of the replay on the map
// Haze: at this distance (cells) a surface has taken on a third of the far colour.
constexpr float HAZE_DISTANCE = 160;

}  // namespace

void DrawTrackScene(RenderTarget& target, const Camera& camera, const TrackScene& scene, const CellSet& highlighted) {
  const Projection projection = MakeProjection(target.image->width, target.image->height, VIEW_FIELD_DEGREES);
  ClearDepth(target);
  const HorizonLook look = HorizonLookOf(scene.background);
  const bool any_highlight = highlighted.any();
  for (const SceneTriangle& t : scene.triangles) {
    const Vec3 view[3] = {camera.ToView(t.corners[0]), camera.ToView(t.corners[1]), camera.ToView(t.corners[2])};
    if (view[0].z < projection.near && view[1].z < projection.near && view[2].z < projection.near) continue;
    Colour colour = t.colour;
    if (any_highlight && t.road && t.cell >= 0 && highlighted[t.cell]) colour = MixColour(colour, ROUTE_TINT, 0.6f);
    const float distance = (view[0].z + view[1].z + view[2].z) * (1.0f / 3);
    if (distance > 0) colour = MixColour(colour, look.far, 0.5f * distance / (distance + HAZE_DISTANCE));
    const Colour colours[3] = {colour, colour, colour};
    DrawTriangle(target, projection, view, colours, FillMode::Depth);
  }
  // The horizon fills only what the track left empty.
  for (const HorizonTriangle& h : BuildHorizon(scene.background, camera.eye)) {
    const Vec3 view[3] = {camera.ToView(h.corners[0]), camera.ToView(h.corners[1]), camera.ToView(h.corners[2])};
    DrawTriangle(target, projection, view, h.colours, FillMode::Background);
  }
}
