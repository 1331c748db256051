/*
 * A frame is drawn from the front layers to the back: the scene and the overlay go in with depth,
 * then the skyline, then the sky and ground. The later passes use the depth buffer to find the
 * pixels still empty, so the order cannot change. The last pass also empties that buffer for the
 * next frame.
 */
#include "render3d/scene_drawing.h"

#include "render3d/horizon.h"
#include "render3d/model_colours.h"
#include "render3d/sky_and_ground.h"

namespace {

void DrawHazed(RenderTarget& target, const Projection& projection, const Camera& camera, const HorizonLook& look,
               const std::vector<SceneTriangle>& triangles) {
  for (const SceneTriangle& t : triangles) {
    // A solid's corners run anticlockwise round its outward side, so zero or less means the eye is
    // behind the face or in its plane. Other triangles show from both sides.
    if (t.solid && Dot(Cross(t.corners[1] - t.corners[0], t.corners[2] - t.corners[0]), camera.eye - t.corners[0]) <= 0)
      continue;  // seen from behind
    const Vec3 view[3] = {camera.ToView(t.corners[0]), camera.ToView(t.corners[1]), camera.ToView(t.corners[2])};
    // Only a triangle wholly nearer than the near plane is dropped here; one that straddles it
    // still reaches DrawTriangle.
    if (view[0].z < projection.near && view[1].z < projection.near && view[2].z < projection.near) continue;
    // The mean depth gives the whole triangle one haze: corners at 2, 4 and 6 count as 4.
    const float distance = (view[0].z + view[1].z + view[2].z) * (1.0f / 3);
    const Colour colour = MixColour(t.colour, look.far, HazeAmount(distance));
    const Colour colours[3] = {colour, colour, colour};
    DrawTriangle(target, projection, view, colours, FillMode::Depth);
  }
}

}  // namespace

void DrawTrackScene(RenderTarget& target, const Camera& camera, const TrackScene& scene,
                    const std::vector<SceneTriangle>& overlay) {
  const Projection projection = MakeProjection(target.image->width, target.image->height, VIEW_FIELD_DEGREES);
  // The sky and ground pass of the last frame left the buffer empty.
  if (target.depth.size() != target.image->pixels.size() || target.drawn_first.size() != static_cast<std::size_t>(target.image->height))
    ClearDepth(target);
  const HorizonLook look = HorizonLookOf(scene.background);
  DrawHazed(target, projection, camera, look, scene.triangles);
  DrawHazed(target, projection, camera, look, overlay);
  // The skyline, the sky and the ground fill only what the track left empty.
  for (const HorizonTriangle& h : BuildSkyline(scene.background, camera.eye)) {
    const Vec3 view[3] = {camera.ToView(h.corners[0]), camera.ToView(h.corners[1]), camera.ToView(h.corners[2])};
    DrawTriangle(target, projection, view, h.colours, FillMode::Background);
  }
  FillSkyAndGround(target, projection, camera, look, scene);
}
