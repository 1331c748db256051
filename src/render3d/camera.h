// Where the 3D view looks from: an eye and an orthonormal frame.  The orbit
// (centre, yaw, pitch, distance) is how the user steers it; the drive sets
// the frame straight from the road.
#pragma once
#include "render3d/vec3.h"

struct Camera {
  Vec3 eye;
  Vec3 forward{0, 0, -1};
  Vec3 up{0, 1, 0};
  Vec3 right{1, 0, 0};

  // World point into camera space (x right, y up, z forward).
  Vec3 ToView(Vec3 p) const {
    const Vec3 d = p - eye;
    return {Dot(d, right), Dot(d, up), Dot(d, forward)};
  }
};

// yaw 0 looks north (towards -z), a quarter turn looks east; pitch > 0 looks down.
struct Orbit {
  Vec3 centre;
  float yaw = 0;
  float pitch = 0.9f;
  float distance = 30;
};

// Looking along `forward` with the world's up as near as it allows.
Camera LookAlong(Vec3 eye, Vec3 forward, Vec3 up_hint = Vec3{0, 1, 0});
Camera OrbitCamera(const Orbit& orbit);
Camera YawPitchCamera(Vec3 eye, float yaw, float pitch);
