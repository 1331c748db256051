/*
 * Builds orthonormal camera frames. The yaw and pitch form and the orbit form both work out a
 * forward vector and hand it to LookAlong.
 */
#include "render3d/camera.h"

#include <cmath>

Camera LookAlong(Vec3 eye, Vec3 forward, Vec3 up_hint) {
  Camera camera;
  camera.eye = eye;
  camera.forward = Normalized(forward);
  Vec3 right = Cross(camera.forward, up_hint);
  // Looking straight along the hint leaves no cross product to normalize, so north stands in for
  // it.
  if (Length(right) < 1e-4f) right = Cross(camera.forward, Vec3{0, 0, -1});
  camera.right = Normalized(right);
  camera.up = Cross(camera.right, camera.forward);
  return camera;
}

namespace {

Vec3 YawPitchForward(float yaw, float pitch) {
  return Vec3{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
}

}  // namespace

Camera YawPitchCamera(Vec3 eye, float yaw, float pitch) { return LookAlong(eye, YawPitchForward(yaw, pitch)); }

Camera OrbitCamera(const Orbit& orbit) {
  const Vec3 forward = YawPitchForward(orbit.yaw, orbit.pitch);
  return LookAlong(orbit.centre - forward * orbit.distance, forward);
}
