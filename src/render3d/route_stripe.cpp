/*
 * Each pair of neighbouring samples becomes a flat strip of two triangles, and the strips of all
 * the roads go into one list that DrawTrackScene can take as its overlay.
 */
#include "render3d/route_stripe.h"

#include "render3d/model_proportions.h"

namespace {

constexpr float STRIPE_WIDTH = ROAD_WIDTH / 4;
// Above the centre dashes, so the stripe hides them rather than fight them.
constexpr float STRIPE_LIFT = 0.004f;

}  // namespace

std::vector<SceneTriangle> RouteStripe(const std::vector<std::vector<RoadSample>>& roads) {
  std::vector<SceneTriangle> stripe;
  for (const std::vector<RoadSample>& road : roads) {
    // Starting at 1 means a road with fewer than two samples adds nothing.
    for (std::size_t i = 1; i < road.size(); ++i) {
      const auto edge = [&](const RoadSample& s, float side) {
        // The cross product points right of travel, so side -1 gives the left edge.
        return s.position + s.up * STRIPE_LIFT + Normalized(Cross(s.tangent, s.up)) * (side * STRIPE_WIDTH / 2);
      };
      const Vec3 a = edge(road[i - 1], -1), b = edge(road[i - 1], 1), c = edge(road[i], 1), d = edge(road[i], -1);
      stripe.push_back(SceneTriangle{{a, b, c}, ROUTE_COLOUR});
      stripe.push_back(SceneTriangle{{a, c, d}, ROUTE_COLOUR});
    }
  }
  return stripe;
}
