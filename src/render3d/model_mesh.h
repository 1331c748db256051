// Triangles of a 3D model with their colours, and the few solids the models
// are made of.  Colours are the base colours; light is applied when the
// models are placed in the scene.
#pragma once
#include <vector>

#include "platform/image.h"
#include "render3d/vec3.h"

struct ModelTriangle {
  Vec3 corners[3];
  Colour colour = 0;
  bool road = false;  // a surface a car drives on
  // Roughly the way the lit face points, out of the solid it bounds; zero
  // for a sheet lit alike from either side.
  Vec3 outward{};
  // This triangle and the next one make a quad, shaded as one face.
  bool quad_first = false;
  // A face of a closed solid (a box, a spindle, a roof, the ground): never
  // seen from behind, so not drawn when turned away from the eye.
  bool solid = false;
};

struct ModelMesh {
  std::vector<ModelTriangle> triangles;

  void Triangle(Vec3 a, Vec3 b, Vec3 c, Colour colour, bool road = false, Vec3 outward = {}) {
    triangles.push_back(ModelTriangle{{a, b, c}, colour, road, outward});
  }
  // Corners in order around the quad.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour, bool road = false, Vec3 outward = {}) {
    triangles.push_back(ModelTriangle{{a, b, c}, colour, road, outward, true});
    Triangle(a, c, d, colour, road, outward);
  }
  // Marks the triangles from `first` on as faces of a closed solid.
  void MarkSolid(std::size_t first) {
    for (std::size_t i = first; i < triangles.size(); ++i) triangles[i].solid = true;
  }
  void Append(const ModelMesh& other) { triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end()); }
};

// A box standing on `base` (the centre of its bottom face), turned by `yaw`
// radians about the vertical (0: its depth runs north-south).
void AddBox(ModelMesh& mesh, Vec3 base, float width, float height, float depth, Colour colour, float yaw = 0);
// A prism of `sides` faces narrowing from `bottom_radius` to `top_radius`:
// cones, trunks, towers.  A top radius of 0 makes a point.
void AddSpindle(ModelMesh& mesh, Vec3 base, float bottom_radius, float top_radius, float height, int sides,
                Colour colour);
// A gable roof over a box of the same footprint: ridge along the depth.
void AddGableRoof(ModelMesh& mesh, Vec3 base, float width, float depth, float rise, Colour colour, float yaw = 0);
