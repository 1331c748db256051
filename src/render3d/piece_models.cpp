/*
 * Turns a tile's openings and exits into road paths, and the paths into a mesh.
 * PieceBuilder::Build first settles the footprint, then handles the codes and kinds that have no
 * road, then makes a centre line for each joined pair of sides. Once all the paths exist, AddRoad
 * sweeps a cross-section along each and adds what the piece kind and edge types call for: rails,
 * pillars, walls, markings or special structures. The paths stay in the model beside the mesh, and
 * DrivenPath later looks them up in either driving direction.
 */
#include "render3d/piece_models.h"

#include <algorithm>
#include <cmath>

#include "render3d/model_colours.h"
#include "render3d/model_proportions.h"
#include "render3d/road_sweep.h"
#include "render3d/scenery_models.h"

namespace {

// Values of TileInfo::side_type; 0 means the side has no opening. The four bank types follow the
// order of CompassVector, so subtracting BANK_EDGE_FIRST gives the side that is high.
constexpr int RAISED_EDGE = 2, PIPE_EDGE = 3, HIGHWAY_EDGE = 4, BANK_EDGE_FIRST = 5,
              BANK_EDGE_LAST = 8;
constexpr int FIRST_FOREIGN_CODE = 0xB6, LAST_FOREIGN_CODE = 0xFC;

bool IsBank(int side_type) { return side_type >= BANK_EDGE_FIRST && side_type <= BANK_EDGE_LAST; }

// Sides 0 to 3 are -z, +x, +z and -x; the mask wraps other numbers into that range.
Vec3 CompassVector(int side) {
  constexpr Vec3 VECTORS[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  return VECTORS[side & 3];
}

// The roll that lifts the banked road's high side, for a car driving along `tangent`.
float BankRoll(int side_type, Vec3 tangent) {
  if (!IsBank(side_type)) return 0;
  const Vec3 right = Cross(tangent, Vec3{0, 1, 0});
  // The sign depends on the driving direction, so that the same side of the piece rises either
  // way. Type 6 is high towards +x: driving towards -z that is on the right and the roll is
  // positive, driving towards +z it is on the left and the roll is negative.
  return Dot(CompassVector(side_type - BANK_EDGE_FIRST), right) > 0 ? BANK_ANGLE : -BANK_ANGLE;
}

Colour SurfaceColour(Surface surface, const ModelPalette& palette) {
  switch (surface) {
    case Surface::Dirt: return palette.dirt;
    case Surface::Icy: return palette.icy;
    default: return palette.paved;
  }
}

// Both sides of a pair, as the exits join them: each unordered pair once.
std::vector<std::pair<int, int>> JoinedSides(const TileInfo& tile) {
  std::vector<std::pair<int, int>> pairs;
  for (int entry = 0; entry < 4; ++entry) {
    if (tile.side_type[entry] == 0) continue;
    for (int exit = 0; exit < 4; ++exit) {
      if (exit == entry || !(tile.exit_mask[entry] & (1 << exit)) || tile.side_type[exit] == 0) continue;
      // Putting the smaller side first makes 0 to 2 and 2 to 0 the same pair, so two-way exits
      // give one road. An exit listed from one side alone is enough to make the pair.
      const std::pair<int, int> pair{std::min(entry, exit), std::max(entry, exit)};
      if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
    }
  }
  return pairs;
}

// Takes the samples by value, so the caller's path is left as it was.
std::vector<RoadSample> Lifted(std::vector<RoadSample> samples, float height) {
  for (RoadSample& s : samples) s.position.y += height;
  return samples;
}

// Holds references to its inputs, which must outlive it, and gathers the result in model. The
// footprint has to be set before any port is computed, because PortAt depends on width and height.
struct PieceBuilder {
  const TileInfo& tile;
  const PieceShape& shape;
  const ModelPalette& palette;
  PieceModel model;
  int width = 1, height = 1;

  Port PortAt(int side) const { return PortOf(side, tile.side_offset[side] != 0, width, height); }

  std::vector<RoadSample> CentreLine(int from, int to) const {
    const Port a = PortAt(from), b = PortAt(to);
    const int ta = tile.side_type[from], tb = tile.side_type[to];
    switch (shape.kind) {
      // The whole figure is raised by the height of its starting side, so the other opening's type
      // plays no part in the height here.
      case PieceKind::Looping: return Lifted(LoopPath(a, b), OpeningHeight(ta));
      case PieceKind::Corkscrew: return Lifted(CorkscrewPath(a, b), OpeningHeight(ta));
      case PieceKind::CorkUpDown: {
        // The helix turns into the half of the piece its two ends leave free.
        const Vec3 centre{width / 2.0f, 0, height / 2.0f};
        // A horizontal direction at right angles to the way in, turned round if it leads away from
        // the centre. With a start at x = 1.5 in a piece two cells wide, +x leads away from the
        // centre at x = 1, so -x is used.
        Vec3 across = Cross(a.inward, Vec3{0, 1, 0});
        if (Dot(centre - a.position, across) < 0) across = -across;
        return CorkUpDownPath(a, b, across, OpeningHeight(ta), OpeningHeight(tb));
      }
      default:
        // A port's inward direction points into the piece, but a car at the far end is driving
        // out, hence the minus sign for the second roll.
        return PlanarPath(a, b, OpeningHeight(ta), OpeningHeight(tb), BankRoll(ta, a.inward), BankRoll(tb, -b.inward));
    }
  }

  ProfileAt SectionFor(int from, int to) const {
    const int ta = tile.side_type[from], tb = tile.side_type[to];
    if (ta == PIPE_EDGE || tb == PIPE_EDGE) {
      // A pipe, or the funnel from a road into one.
      const bool pa = ta == PIPE_EDGE, pb = tb == PIPE_EDGE;
      // The value is 1 for full pipe and 0 at the road end. A quarter of the way from a pipe into
      // a road it is 0.75; from a road into a pipe, 0.25.
      return [pa, pb](float t) { return FunnelProfile(pa && pb ? 1 : pa ? 1 - t : t); };
    }
    const HalfWidthAt half = HalfWidth(from, to);
    return [half](float t) { return FlatProfile(2 * half(t)); };
  }

  // Blends evenly between the widths at the two ends. From highway (0.703) to road (0.455) the
  // half-width goes from 0.352 through 0.289 to 0.227.
  HalfWidthAt HalfWidth(int from, int to) const {
    const float wa = tile.side_type[from] == HIGHWAY_EDGE ? HIGHWAY_WIDTH : ROAD_WIDTH;
    const float wb = tile.side_type[to] == HIGHWAY_EDGE ? HIGHWAY_WIDTH : ROAD_WIDTH;
    return [wa, wb](float t) { return (wa + (wb - wa) * t) / 2; };
  }

  // Markings of a road are left out where they would lie on another road
  // of the same piece: across the mouth of a split's branch, in the middle
  // of a crossroads.
  static LeftOut OnOtherRoads(const std::vector<RoadSample>& samples, const std::vector<const RoadPath*>& others) {
    // The samples are captured by reference and the other roads as pointers, so the returned test
    // must not outlive the paths.
    return [&samples, others](int strip, float across) {
      const RoadSample& s = samples[strip];
      // The last sample has no successor and stands in for it, which keeps the index in range.
      const RoadSample& t = samples[std::min<std::size_t>(strip + 1, samples.size() - 1)];
      const Vec3 middle = Lerp(s.position, t.position, 0.5f);
      const Vec3 side = Normalized(Cross(s.tangent, s.up));
      const Vec3 point = middle + side * across;
      for (const RoadPath* other : others) {
        const std::vector<RoadSample>& o = other->samples;
        for (std::size_t k = 1; k < o.size(); ++k) {
          // Heights are dropped: roads are compared as seen from above, so a road passing over or
          // under this one counts too.
          const Vec3 a{o[k - 1].position.x, 0, o[k - 1].position.z}, b{o[k].position.x, 0, o[k].position.z};
          const Vec3 p{point.x, 0, point.z}, ab = b - a;
          // The nearest point of the segment, as a fraction clamped to its ends. The tiny lower
          // bound avoids dividing by zero when two samples share a place on the ground.
          const float along = std::clamp(Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-12f), 0.0f, 1.0f);
          if (Length(p - (a + ab * along)) < ROAD_WIDTH / 2) return true;
        }
      }
      return false;
    };
  }

  void AddMarkings(const RoadPath& path, const std::vector<const RoadPath*>& others) {
    const std::vector<RoadSample>& samples = path.samples;
    const int ta = tile.side_type[path.from_side], tb = tile.side_type[path.to_side];
    const HalfWidthAt half = HalfWidth(path.from_side, path.to_side);
    const LeftOut left_out = OnOtherRoads(samples, others);
    const bool raised = ta == RAISED_EDGE || tb == RAISED_EDGE;
    // Rails edge a deck; every other road surface has kerbs.
    if (!raised) AddKerbs(model.mesh, samples, half, left_out);
    // Dirt and icy roads stop here with their kerbs alone. The start piece goes without dashes as
    // well.
    if (shape.surface != Surface::Paved || shape.kind == PieceKind::StartFinish) return;
    if (ta == HIGHWAY_EDGE || tb == HIGHWAY_EDGE) {
      // A dashed line down the middle of each carriageway.
      const float lane = (HIGHWAY_WIDTH / 2 + MEDIAN_WIDTH / 2) / HIGHWAY_WIDTH;
      for (float side : {-lane, lane}) AddDashes(model.mesh, samples, half, side, ModelColour::CENTRE_DASH, left_out);
      return;
    }
    AddDashes(model.mesh, samples, half, 0, ModelColour::CENTRE_DASH, left_out);
  }

  void AddRoad(const RoadPath& path, const std::vector<const RoadPath*>& others) {
    const std::vector<RoadSample>& samples = path.samples;
    const int from = path.from_side, to = path.to_side;
    const int ta = tile.side_type[from], tb = tile.side_type[to];
    const bool raised = ta == RAISED_EDGE || tb == RAISED_EDGE;
    const bool pipe = ta == PIPE_EDGE || tb == PIPE_EDGE;
    const bool banked = IsBank(ta) || IsBank(tb);
    // Later choices win: a raised edge replaces the surface colour, and a pipe edge replaces both.
    Colour surface = SurfaceColour(shape.surface, palette);
    if (raised) surface = palette.deck;
    if (pipe) surface = ModelColour::PIPE;
    SweepProfile(model.mesh, samples, SectionFor(from, to), Plain(surface), true);

    const PieceKind kind = shape.kind;
    // Tested before raised, so a loop or corkscrew with a raised end gets its own edges and rails
    // and no pillars.
    if (kind == PieceKind::Looping || kind == PieceKind::Corkscrew) {
      AddDeckEdges(model.mesh, samples, ROAD_WIDTH, ModelColour::FIGURE);
      AddRails(model.mesh, samples, ROAD_WIDTH, ModelColour::FIGURE);
    } else if (raised) {
      AddRails(model.mesh, samples, ROAD_WIDTH, ModelColour::RAIL);
      if (kind == PieceKind::SolidRamp || kind == PieceKind::SolidRoad) {
        AddWallsToGround(model.mesh, samples, ROAD_WIDTH, ModelColour::PILLAR);
      } else {
        AddDeckEdges(model.mesh, samples, ROAD_WIDTH, palette.deck);
        // One and a half pillars per cell of length, rounded down but at least one: a length of 1
        // gives 1, a length of 2 gives 3. The kinds below set their own number instead.
        int pillars = std::max(1, static_cast<int>(PathLength(samples) * 1.5f));
        if (kind == PieceKind::ElevatedSpan) pillars = 0;
        if (kind == PieceKind::SpanOverRoad) pillars = 2;
        if (kind == PieceKind::BridgeRamp) pillars = 3;
        AddPillars(model.mesh, samples, pillars, ModelColour::PILLAR);
      }
      if (kind == PieceKind::ElevatedSpan) AddSpanArch(samples);
    } else if (banked) {
      AddWallsToGround(model.mesh, samples, ROAD_WIDTH, ModelColour::BANK_FILL);
    }
    if (kind != PieceKind::Looping && kind != PieceKind::Corkscrew && !pipe) AddMarkings(path, others);
    if (ta == HIGHWAY_EDGE || tb == HIGHWAY_EDGE) AddMedian(samples, ta == HIGHWAY_EDGE, tb == HIGHWAY_EDGE);
    if (kind == PieceKind::Tunnel) AddTunnelRoof(samples);
    if (kind == PieceKind::StartFinish) AddStartGantry(samples);
    if (kind == PieceKind::Slalom) AddSlalomBlocks(samples);
    if (kind == PieceKind::PipeObstacle) AddPipeObstacle(samples);
  }

  // The median has full width at a highway end and shrinks to nothing at any other end, while its
  // height stays the same.
  void AddMedian(const std::vector<RoadSample>& samples, bool full_from, bool full_to) {
    const float from = full_from ? 1.0f : 0.0f, to = full_to ? 1.0f : 0.0f;
    SweepProfile(
        model.mesh, samples,
        [from, to](float t) {
          const float m = MEDIAN_WIDTH / 2 * (from + (to - from) * t);
          return Profile{{-m, 0}, {-m, MEDIAN_HEIGHT}, {m, MEDIAN_HEIGHT}, {m, 0}};
        },
        Plain(ModelColour::MEDIAN), false);
  }

  void AddTunnelRoof(const std::vector<RoadSample>& samples) {
    // A grassy mound from edge to edge of the cell, as the map draws it.
    const float w = ROAD_WIDTH / 2 + 0.04f, h = TUNNEL_HEIGHT;
    const Profile mound{{-0.5f, 0}, {-w, h * 0.8f}, {-w * 0.5f, h}, {w * 0.5f, h}, {w, h * 0.8f}, {0.5f, 0}};
    SweepProfile(model.mesh, samples, [mound](float) { return mound; }, Plain(palette.plateau), false);
    // A dark lintel over each mouth shows the openings.
    for (const RoadSample* end : {&samples.front(), &samples.back()}) {
      // Half the lintel's length, matching the mound's upper corners. It hangs between 0.18 and
      // 0.24 above the road.
      const Vec3 across = Normalized(Cross(end->tangent, end->up)) * w;
      const Vec3 low = end->position + end->up * (h * 0.6f), high = end->position + end->up * (h * 0.8f);
      model.mesh.Quad(low - across, low + across, high + across, high - across, ModelColour::TUNNEL_PORTAL);
    }
  }

  void AddSpanArch(const std::vector<RoadSample>& samples) {
    // Girders along both sides, deepest at mid-span.
    for (float side : {-1.0f, 1.0f}) {
      for (std::size_t i = 1; i < samples.size(); ++i) {
        const auto edge = [&](std::size_t k) {
          const Vec3 across = Normalized(Cross(samples[k].tangent, samples[k].up));
          return samples[k].position + across * (side * (ROAD_WIDTH / 2 + 0.01f));
        };
        // Both divisions need at least two samples; with fewer the loop does not run. Depth
        // follows half a sine wave: 0.06 at the ends and 0.06 + 0.16 = 0.22 at mid-span.
        const float t0 = static_cast<float>(i - 1) / (samples.size() - 1), t1 = static_cast<float>(i) / (samples.size() - 1);
        const float d0 = 0.06f + 0.16f * std::sin(PI * t0), d1 = 0.06f + 0.16f * std::sin(PI * t1);
        const Vec3 a = edge(i - 1), b = edge(i);
        model.mesh.Quad(a, b, b - Vec3{0, d1, 0}, a - Vec3{0, d0, 0}, palette.deck);
      }
    }
  }

  void AddStartGantry(const std::vector<RoadSample>& samples) {
    const RoadSample& middle = samples[samples.size() / 2];
    const Vec3 across = Normalized(Cross(middle.tangent, middle.up));
    // A checkered band of two rows across the road.
    const int squares = 8;
    const float square = ROAD_WIDTH / squares;
    for (int row = 0; row < 2; ++row) {
      for (int k = 0; k < squares; ++k) {
        // Lifted by 0.003 so the squares do not fight with the road for the same pixels. Row 0
        // ends and row 1 begins at the middle sample, which centres the band on it.
        const Vec3 corner = middle.position + middle.up * 0.003f + across * (-ROAD_WIDTH / 2 + k * square) +
                            middle.tangent * ((row - 1) * square);
        const Colour c = ((row + k) & 1) ? ModelColour::CHECKER_DARK : ModelColour::CHECKER_LIGHT;
        model.mesh.Quad(corner, corner + across * square, corner + across * square + middle.tangent * square,
                        corner + middle.tangent * square, c);
      }
    }
    const float post = ROAD_WIDTH / 2 + 0.07f, top = GANTRY_HEIGHT;  // a banner over the line on two posts
    for (float side : {-1.0f, 1.0f})
      AddBox(model.mesh, middle.position + across * (side * post), 0.03f, top, 0.03f, ModelColour::RAIL);
    // AddBox turns its width to (cos yaw, sin yaw) in x and z. This angle makes that the driver's
    // right: a tangent of -z gives 0, a tangent of +x gives a quarter turn.
    const float yaw = std::atan2(middle.tangent.x, -middle.tangent.z);
    // The base is lowered by the banner's own height, so its top is level with the posts.
    AddBox(model.mesh, middle.position + Vec3{0, top - 0.08f, 0}, 2 * post, 0.08f, 0.03f, ModelColour::BANNER, yaw);
  }

  void AddSlalomBlocks(const std::vector<RoadSample>& samples) {
    // At an eighth, three, five and seven eighths of the way, between the
    // samples nearest there: the first and last stay clear of the piece's ends.
    for (int k = 0; k < 4; ++k) {
      // A fractional sample index. With 9 samples the blocks fall on 1, 3, 5 and 7; with 12 the
      // first is at 1.375, which is 0.375 of the way from sample 1 to sample 2.
      const float at = static_cast<float>(samples.size() - 1) * (2 * k + 1) / 8;
      // Keeps i + 1 inside the samples. The path must have at least two, or the unsigned
      // subtraction would wrap round.
      const std::size_t i = std::min(static_cast<std::size_t>(at), samples.size() - 2);
      const RoadSample& a = samples[i];
      const RoadSample s{Lerp(a.position, samples[i + 1].position, at - static_cast<float>(i)), a.tangent, a.up};
      const Vec3 across = Normalized(Cross(s.tangent, s.up));
      // Odd blocks stand to the right and even ones to the left. Each reaches 0.11 + 0.06 = 0.17
      // from the centre line, inside the road's half-width of 0.227.
      const float offset = (k & 1) ? 0.11f : -0.11f;
      const float yaw = std::atan2(s.tangent.x, -s.tangent.z);
      AddBox(model.mesh, s.position + across * offset, 0.12f, 0.07f, 0.05f,
             (k & 1) ? ModelColour::SLALOM_WHITE : ModelColour::SLALOM_RED, yaw);
    }
  }

  void AddPipeObstacle(const std::vector<RoadSample>& samples) {
    const RoadSample& s = samples[samples.size() / 2];
    const float yaw = std::atan2(s.tangent.x, -s.tangent.z);
    AddBox(model.mesh, s.position, 0.22f, 0.09f, 0.12f, ModelColour::PIPE_OBSTACLE, yaw);
  }

  void Build(int code) {
    // Any size other than 2 counts as one cell.
    width = tile.width == 2 ? 2 : 1;
    height = tile.height == 2 ? 2 : 1;
    // These codes get a marker box and no paths, whatever their tile or shape says.
    if (code >= FIRST_FOREIGN_CODE && code <= LAST_FOREIGN_CODE) {
      AddBox(model.mesh, Vec3{0.5f, 0, 0.5f}, 0.3f, 0.3f, 0.3f, ModelColour::INVALID);
      return;
    }
    if (IsSceneryKind(shape.kind)) {
      model.mesh = BuildSceneryModel(shape);
      return;
    }
    // Both the mesh and the paths stay empty for these kinds.
    if (shape.kind == PieceKind::Blank || shape.kind == PieceKind::Ghost || shape.kind == PieceKind::Filler) return;
    // Pairs come with the lower side first, so that is the direction of each path unless it is
    // swapped here.
    for (auto [a, b] : JoinedSides(tile)) {
      // Cork up/down climbs from its road end to its raised end.
      if (shape.kind == PieceKind::CorkUpDown && tile.side_type[a] == RAISED_EDGE) std::swap(a, b);
      model.paths.push_back(RoadPath{a, b, CentreLine(a, b)});
    }
    // A second pass, because the markings need to know all the other roads. It also keeps pointers
    // into model.paths, so nothing may be added to that vector while it runs.
    for (const RoadPath& path : model.paths) {
      std::vector<const RoadPath*> others;
      for (const RoadPath& other : model.paths)
        if (&other != &path) others.push_back(&other);
      AddRoad(path, others);
    }
  }
};

}  // namespace

// A raised opening is at 0.439 + 0.006 = 0.445. A banked one is at 0.227 * sin 18° + 0.006 =
// 0.076, as half the road's width dips that far below the centre line.
float OpeningHeight(int side_type) {
  if (side_type == RAISED_EDGE) return DECK_HEIGHT + ROAD_LIFT;
  // Banked roads are lifted until their low edge rests on the ground.
  if (IsBank(side_type)) return ROAD_WIDTH / 2 * std::sin(BANK_ANGLE) + ROAD_LIFT;
  return ROAD_LIFT;
}

PieceModel BuildPieceModel(int code, const TileInfo& tile, const PieceShape& shape, const ModelPalette& palette) {
  PieceBuilder builder{tile, shape, palette, {}};
  builder.Build(code);
  // A member of a local object is not moved out by itself; without std::move the mesh and paths
  // would be copied.
  return std::move(builder.model);
}

// Each model is stored at its own element code, so the catalog and the shapes must both have an
// entry for each code below ELEMENT_CODES.
PieceModels BuildPieceModels(const TileCatalog& catalog, const PieceShapes& shapes, const ModelPalette& palette) {
  PieceModels models;
  for (int code = 0; code < ELEMENT_CODES; ++code)
    models[code] = BuildPieceModel(code, catalog.tiles[code], shapes[code], palette);
  return models;
}

// A pair of sides is stored once, so a request against the stored direction gets a reversed path.
// If nothing matches, the result still names the two sides asked for but has no samples; check for
// that before reading its first or last sample.
RoadPath DrivenPath(const PieceModel& model, int entry, int exit) {
  for (const RoadPath& path : model.paths) {
    if (path.from_side == entry && path.to_side == exit) return path;
    if (path.from_side == exit && path.to_side == entry) return Reversed(path);
  }
  return RoadPath{entry, exit, {}};
}
