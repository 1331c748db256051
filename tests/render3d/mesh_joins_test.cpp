// The road surfaces of neighbouring elements meet vertex for vertex: where
// two elements join through a side, the road triangles of each have exactly
// the same corners on that side (a T-joint or a step would open a crack of
// pixels), no corner of a road lies below the ground it stands on, and no
// model reaches out of its own cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "files/track_file.h"
#include "model_fixtures.h"
#include "render3d/model_proportions.h"
#include "render3d/piece_models.h"
#include "render3d/road_paths.h"
#include "render3d/terrain_model.h"
#include "render3d/track_scene.h"
#include "test_support.h"

namespace {

constexpr float TOLERANCE = 0.002f;  // cells: a twentieth of a sheet pixel
constexpr float NEAR_SIDE = 0.03f;   // cells: the first strip of a road is longer

struct Element {
  int x = 0, y = 0, width = 1, height = 1;
  std::uint8_t code = 0;
};

// An opening of a placed element: where its middle lies in the world, and
// the unit vector along its side.
struct Opening {
  int side = 0;
  int edge_kind = 0;
  Vec3 middle, along;
};

std::vector<Opening> OpeningsOf(const TrackGrid& grid, const TileInfo& tile, const Element& e) {
  std::vector<Opening> openings;
  for (int side = 0; side < 4; ++side) {
    if (tile.side_type[side] == 0) continue;
    const Port port = PortOf(side, tile.side_offset[side] != 0, e.width, e.height);
    const Vec3 middle{static_cast<float>(e.x - 1) + port.position.x, 0, static_cast<float>(e.y - 1) + port.position.z};
    openings.push_back(Opening{side, tile.side_type[side], middle, side == NORTH || side == SOUTH ? Vec3{1, 0, 0} : Vec3{0, 0, 1}});
  }
  return openings;
}

// The corners of the element's road triangles at the opening's side (on it,
// or near enough that a road ending askew shows), within its cell, sorted
// along the side and upwards.
std::vector<Vec3> CornersOn(const TrackGrid& grid, const Element& e, const Opening& opening) {
  const Vec3 across{opening.along.z, 0, opening.along.x};
  std::vector<Vec3> corners;
  for (const ModelTriangle& t : TheModels().pieces[e.code].mesh.triangles) {
    if (!t.road) continue;
    for (const Vec3& local : t.corners) {
      const Vec3 p = PlaceOnTrack(grid, e.x, e.y, e.width, e.height, local);
      const Vec3 d = p - opening.middle;
      if (std::fabs(Dot(d, across)) > NEAR_SIDE || std::fabs(Dot(d, opening.along)) > 0.5f) continue;
      if (std::none_of(corners.begin(), corners.end(), [&](Vec3 q) { return Length(q - p) < 1e-4f; }))
        corners.push_back(p);
    }
  }
  std::sort(corners.begin(), corners.end(), [&](Vec3 a, Vec3 b) {
    const float da = Dot(a, opening.along), db = Dot(b, opening.along);
    return std::fabs(da - db) > 1e-4f ? da < db : a.y < b.y;
  });
  return corners;
}

std::vector<Element> ElementsOf(const TrackGrid& grid) {
  std::vector<Element> elements;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t code = grid.At(x, y).track;
      if (code == 0 || code >= FILLER_CORNER) continue;
      const TileInfo& tile = TheModels().catalog.tiles[code];
      elements.push_back(Element{x, y, tile.width == 2 ? 2 : 1, tile.height == 2 ? 2 : 1, code});
    }
  return elements;
}

std::string Where(const std::string& file, const Element& a, const Element& b) {
  char text[160];
  std::snprintf(text, sizeof text, ": code %02X at (%d,%d) and code %02X at (%d,%d)", a.code, a.x, a.y, b.code, b.x,
                b.y);
  return file + text;
}

TEST(MeshJoins, EveryRoadSurfaceSharesItsEdgeVerticesWithTheElementItJoins) {
  REQUIRE_SHARED_TRACKS();
  int joins = 0;
  for (const std::string& file : SharedTrackFiles()) {
    TrackGrid grid;
    if (!ReadTrackFromFile(SharedTracksDirectory() + file, grid)) continue;
    const std::vector<Element> elements = ElementsOf(grid);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      for (std::size_t j = i + 1; j < elements.size(); ++j) {
        const Element &a = elements[i], &b = elements[j];
        for (const Opening& oa : OpeningsOf(grid, TheModels().catalog.tiles[a.code], a)) {
          for (const Opening& ob : OpeningsOf(grid, TheModels().catalog.tiles[b.code], b)) {
            if (oa.side != (ob.side ^ 2) || oa.edge_kind != ob.edge_kind || Length(oa.middle - ob.middle) > 1e-4f) continue;
            const std::vector<Vec3> ca = CornersOn(grid, a, oa), cb = CornersOn(grid, b, ob);
            if (ca.empty() || cb.empty()) continue;  // one of them has no road through that side
            ++joins;
            ASSERT_EQ(ca.size(), cb.size()) << Where(file, a, b);
            for (std::size_t k = 0; k < ca.size(); ++k)
              EXPECT_LT(Length(ca[k] - cb[k]), TOLERANCE) << Where(file, a, b) << " corner " << k;
          }
        }
      }
    }
  }
  EXPECT_GT(joins, 500);
}

TEST(MeshJoins, NoCornerOfARoadSinksIntoTheGround) {
  REQUIRE_SHARED_TRACKS();
  for (const std::string& file : SharedTrackFiles()) {
    TrackGrid grid;
    if (!ReadTrackFromFile(SharedTracksDirectory() + file, grid)) continue;
    for (const Element& e : ElementsOf(grid)) {
      for (const ModelTriangle& t : TheModels().pieces[e.code].mesh.triangles) {
        if (!t.road) continue;
        for (const Vec3& local : t.corners) {
          const Vec3 p = PlaceOnTrack(grid, e.x, e.y, e.width, e.height, local);
          const int cx = std::clamp(static_cast<int>(std::floor(p.x)) + 1, 1, GRID_SIZE);
          const int cy = std::clamp(static_cast<int>(std::floor(p.z)) + 1, 1, GRID_SIZE);
          const float ground = GroundHeight(grid, cx, cy, std::clamp(p.x - (cx - 1), 0.0f, 1.0f),
                                            std::clamp(p.z - (cy - 1), 0.0f, 1.0f));
          ASSERT_GT(p.y - ground, ROAD_LIFT / 2) << file << ": code "
                                                  << std::hex << int(e.code) << std::dec << " at (" << e.x << ","
                                                  << e.y << ")";
        }
      }
    }
  }
}

TEST(MeshJoins, EveryModelStaysInsideItsCells) {
  // A ribbon swinging out of its footprint (a corkscrew rolled about a wide
  // axis, a loop stepping aside) would cut through the neighbours' pieces.
  constexpr float SLACK = 0.02f;  // deck edges stand a hair wider than their road
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    const TileInfo& tile = TheModels().catalog.tiles[code];
    const float width = tile.width == 2 ? 2 : 1, height = tile.height == 2 ? 2 : 1;
    for (const ModelTriangle& t : TheModels().pieces[code].mesh.triangles)
      for (const Vec3& p : t.corners) {
        ASSERT_GE(p.x, -SLACK) << "code " << std::hex << code;
        ASSERT_LE(p.x, width + SLACK) << "code " << std::hex << code;
        ASSERT_GE(p.z, -SLACK) << "code " << std::hex << code;
        ASSERT_LE(p.z, height + SLACK) << "code " << std::hex << code;
      }
  }
}

}  // namespace
