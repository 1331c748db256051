// A software rasterizer for the 3D view: triangles in camera space are clipped
// against the near plane and a guard band around the screen, projected, and
// filled span by span into a 32-bit picture with a depth buffer of 1/z.
// Plain C++ without threads or intrinsics, so the window, the headless runs
// and the browser build draw the same pixels.
#pragma once
#include <vector>

#include "platform/image.h"
#include "render3d/vec3.h"

// Camera space: x right, y up, z forward (away from the eye), in cells.
struct Projection {
  int width = 0;
  int height = 0;
  float focal = 1;  // pixels per unit of x / z
  float near = 0.02f;
};

Projection MakeProjection(int width, int height, float horizontal_fov_degrees);

struct RenderTarget {
  Image* image = nullptr;
  std::vector<float> depth;  // 1/z per pixel; 0 = nothing drawn yet
  // Per row, the columns [drawn_first, drawn_end) hold every pixel drawn
  // since the depth buffer was emptied: the rest of the row is empty.
  std::vector<int> drawn_first, drawn_end;
};

// Sizes the depth buffer to the image and empties it.
void ClearDepth(RenderTarget& target);

enum class FillMode {
  Depth,       // depth-tested, writes colour and depth
  Background,  // only where nothing is drawn yet, marking the depth; colours vary per vertex
};

// One triangle in camera space.  In Depth mode colours[0] is used for the
// whole triangle (flat shading); Background mode interpolates the three.
void DrawTriangle(RenderTarget& target, const Projection& projection, const Vec3 (&corners)[3],
                  const Colour (&colours)[3], FillMode mode);
