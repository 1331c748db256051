/*
 * Scenery is put together from boxes, spindles and single faces inside a unit cell.
 * BuildSceneryModel picks one builder by the piece's kind, the builder appends its parts to an
 * empty mesh as if the object faced south (towards z = 1), and Face then turns the finished
 * corners. Builders can therefore use fixed coordinates and ignore the direction.
 */
#include "render3d/scenery_models.h"

#include <cmath>

namespace {

constexpr Colour TRUNK = 0xFF8A6A3A;
constexpr Colour PALM_LEAVES = 0xFF3C9A3C;
constexpr Colour CACTUS = 0xFF4E8A3A;
constexpr Colour PINE = 0xFF2E6A34;
constexpr Colour COURT = 0xFF3A78B8;
constexpr Colour COURT_LINE = 0xFFF0F0F0;
constexpr Colour WALL_LIGHT = 0xFFE4E0D4;
constexpr Colour CANOPY = 0xFFD03030;
constexpr Colour PUMP = 0xFF3A3A42;
constexpr Colour BARN_WALL = 0xFFB03028;
constexpr Colour BARN_ROOF = 0xFF5A3424;
constexpr Colour OFFICE = 0xFF7A8CA8;
constexpr Colour OFFICE_GLASS = 0xFF3E5270;
constexpr Colour MILL_TOWER = 0xFFE8E0D0;
constexpr Colour MILL_CAP = 0xFF7A4A2A;
constexpr Colour MILL_BLADE = 0xFFF4F4F4;
constexpr Colour HULL = 0xFF8A3A2A;
constexpr Colour SHIP_DECK = 0xFFC8B48A;
constexpr Colour CABIN = 0xFFF0F0F0;
constexpr Colour FUNNEL = 0xFFE0A020;
constexpr Colour DINER_WALL = 0xFFE8D8B0;
constexpr Colour DINER_ROOF = 0xFFC03838;
constexpr Colour SIGN = 0xFFF0D000;

// Face turns about this same x and z, so parts centred here stay in the middle whatever the
// direction.
constexpr Vec3 CENTRE{0.5f, 0, 0.5f};

void Palm(ModelMesh& m) {
  AddSpindle(m, CENTRE, 0.035f, 0.025f, 0.38f, 5, TRUNK);
  for (int k = 0; k < 5; ++k) {
    const float a = 2 * PI * k / 5;
    const Vec3 top = CENTRE + Vec3{0, 0.38f, 0};
    const Vec3 tip = top + Vec3{0.2f * std::cos(a), -0.08f, 0.2f * std::sin(a)};
    // At right angles to the leaf, so each leaf is 0.1 wide at the trunk and narrows to its tip.
    // For k = 0 the tip is at (0.7, 0.3, 0.5) and the side runs along z.
    const Vec3 side{-0.05f * std::sin(a), 0, 0.05f * std::cos(a)};
    m.Triangle(top - side, top + side, tip, PALM_LEAVES);
  }
}

void Cactus(ModelMesh& m) {
  AddSpindle(m, CENTRE, 0.05f, 0.04f, 0.32f, 6, CACTUS);
  // The arm spans x 0.54 to 0.62, which overlaps both the trunk and the upright at 0.61, so no gap
  // shows.
  AddBox(m, CENTRE + Vec3{0.08f, 0.12f, 0}, 0.08f, 0.03f, 0.05f, CACTUS);
  AddSpindle(m, CENTRE + Vec3{0.11f, 0.12f, 0}, 0.025f, 0.02f, 0.1f, 5, CACTUS);
  AddBox(m, CENTRE + Vec3{-0.08f, 0.18f, 0}, 0.08f, 0.03f, 0.05f, CACTUS);
  AddSpindle(m, CENTRE + Vec3{-0.11f, 0.18f, 0}, 0.025f, 0.02f, 0.08f, 5, CACTUS);
}

void Pine(ModelMesh& m) {
  AddSpindle(m, CENTRE, 0.03f, 0.03f, 0.1f, 5, TRUNK);
  // A top radius of 0 makes a cone. This one reaches 0.36 and the next starts at 0.24, so they
  // overlap.
  AddSpindle(m, CENTRE + Vec3{0, 0.08f, 0}, 0.2f, 0, 0.28f, 7, PINE);
  AddSpindle(m, CENTRE + Vec3{0, 0.24f, 0}, 0.14f, 0, 0.24f, 7, PINE);
}

void TennisCourt(ModelMesh& m) {
  AddBox(m, CENTRE, 0.56f, 0.012f, 0.84f, COURT);
  // The court's top is at 0.012; the lines lie 0.002 higher so that the two surfaces don't compete
  // for the same depth.
  const float y = 0.014f;
  const auto line = [&](float x0, float z0, float x1, float z1) {
    m.Quad(Vec3{x0, y, z0}, Vec3{x1, y, z0}, Vec3{x1, y, z1}, Vec3{x0, y, z1}, COURT_LINE);
  };
  line(0.25f, 0.11f, 0.75f, 0.125f);
  line(0.25f, 0.875f, 0.75f, 0.89f);
  line(0.25f, 0.11f, 0.265f, 0.89f);
  line(0.735f, 0.11f, 0.75f, 0.89f);
  AddBox(m, CENTRE, 0.6f, 0.05f, 0.012f, COURT_LINE);
}

void GasStation(ModelMesh& m) {
  AddBox(m, Vec3{0.5f, 0, 0.25f}, 0.6f, 0.18f, 0.26f, WALL_LIGHT);
  for (float x : {0.25f, 0.75f})
    for (float z : {0.5f, 0.8f}) AddBox(m, Vec3{x, 0, z}, 0.03f, 0.2f, 0.03f, PUMP);
  // It rests on the four posts, which are 0.2 high, and covers x 0.17 to 0.83 and z 0.43 to 0.87,
  // so all of them stand under it.
  AddBox(m, Vec3{0.5f, 0.2f, 0.65f}, 0.66f, 0.04f, 0.44f, CANOPY);
  AddBox(m, Vec3{0.4f, 0, 0.65f}, 0.06f, 0.1f, 0.05f, PUMP);
  AddBox(m, Vec3{0.6f, 0, 0.65f}, 0.06f, 0.1f, 0.05f, PUMP);
}

void Barn(ModelMesh& m) {
  AddBox(m, CENTRE, 0.5f, 0.22f, 0.7f, BARN_WALL);
  AddGableRoof(m, CENTRE + Vec3{0, 0.22f, 0}, 0.56f, 0.74f, 0.16f, BARN_ROOF);
  // Centred on the south wall's face (0.5 + 0.7 / 2 = 0.85), so half its thickness stands out and
  // stays visible.
  AddBox(m, Vec3{0.5f, 0, 0.85f}, 0.18f, 0.14f, 0.01f, 0xFFF0F0F0);
}

void OfficeBuilding(ModelMesh& m) {
  AddBox(m, CENTRE, 0.56f, 0.9f, 0.56f, OFFICE);
  // The bands are 0.02 wider than the building, so they show 0.01 outside each wall. They start at
  // 0.1, 0.26 and so on up to 0.74, and the last ends at 0.81, below the roof at 0.9.
  for (int floor = 0; floor < 5; ++floor)
    AddBox(m, CENTRE + Vec3{0, 0.1f + 0.16f * floor, 0}, 0.58f, 0.07f, 0.58f, OFFICE_GLASS);
  AddBox(m, CENTRE + Vec3{0, 0.9f, 0}, 0.3f, 0.06f, 0.3f, 0xFF5A6478);
}

void Windmill(ModelMesh& m) {
  AddSpindle(m, CENTRE, 0.14f, 0.08f, 0.5f, 8, MILL_TOWER);
  AddSpindle(m, CENTRE + Vec3{0, 0.5f, 0}, 0.09f, 0, 0.1f, 8, MILL_CAP);
  // Four sails in the vertical plane on the side the mill faces (south).
  const Vec3 hub = CENTRE + Vec3{0, 0.5f, 0.12f};
  // The sails stand 0.12 in front of the axis. Their lowest corner is at about 0.18, where the
  // tower's radius is about 0.118, so a longer sail or a thicker tower would make them cut into
  // each other.
  for (int k = 0; k < 4; ++k) {
    const float a = PI / 4 + PI / 2 * k;
    // Across is along turned by a quarter, so every sail widens to the same side of its arm.
    const Vec3 along{std::cos(a), std::sin(a), 0}, across{-std::sin(a), std::cos(a), 0};
    const Vec3 root = hub + along * 0.04f, tip = hub + along * 0.36f;
    m.Quad(root, tip, tip + across * 0.09f, root + across * 0.05f, MILL_BLADE);
  }
}

void Ship(ModelMesh& m) {
  // Bow towards the south, hull narrowing to it.
  const float y = 0.1f;
  const Vec3 stern_l{0.35f, 0, 0.12f}, stern_r{0.65f, 0, 0.12f}, mid_l{0.34f, 0, 0.62f}, mid_r{0.66f, 0, 0.62f},
      bow{0.5f, 0, 0.95f};
  const Vec3 up{0, y, 0};
  // The points go once round the outline and the bottom array keeps the same order, so equal
  // indices lie above each other. The bow is raised to 0.13 against 0.1 elsewhere.
  const Vec3 deck[5] = {stern_l + up, stern_r + up, mid_r + up, bow + up * 1.3f, mid_l + up};
  m.Quad(deck[0], deck[1], deck[2], deck[4], SHIP_DECK);
  m.Triangle(deck[4], deck[2], deck[3], SHIP_DECK);
  // Pieces over water are placed at ground level although the water lies lower, so the hull
  // reaches below y = 0.
  const Vec3 keel_offset{0, -0.04f, 0};
  const Vec3 bottom[5] = {stern_l + keel_offset, stern_r + keel_offset, mid_r + keel_offset, bow + keel_offset,
                          mid_l + keel_offset};
  // The modulo closes the hull: side 4 joins the last point to the first.
  for (int k = 0; k < 5; ++k) m.Quad(bottom[k], bottom[(k + 1) % 5], deck[(k + 1) % 5], deck[k], HULL);
  AddBox(m, Vec3{0.5f, y, 0.35f}, 0.22f, 0.12f, 0.28f, CABIN);
  AddSpindle(m, Vec3{0.5f, y + 0.12f, 0.3f}, 0.04f, 0.04f, 0.1f, 6, FUNNEL);
}

void Diner(ModelMesh& m) {
  AddBox(m, CENTRE, 0.66f, 0.16f, 0.4f, DINER_WALL);
  AddBox(m, CENTRE + Vec3{0, 0.16f, 0}, 0.7f, 0.03f, 0.44f, DINER_ROOF);
  AddBox(m, Vec3{0.5f, 0, 0.73f}, 0.66f, 0.02f, 0.02f, DINER_ROOF);
  AddBox(m, Vec3{0.82f, 0, 0.82f}, 0.02f, 0.34f, 0.02f, PUMP);
  // Starts at 0.3, below the post's top at 0.34, so the two overlap.
  AddBox(m, Vec3{0.82f, 0.3f, 0.82f}, 0.16f, 0.09f, 0.03f, SIGN);
}

// Turns the model, built facing south, about the cell's centre.
void Face(ModelMesh& mesh, int side) {
  constexpr float ANGLES[4] = {PI, 1.5f * PI, 0, 0.5f * PI};  // N, E, S, W
  // South is how the models are built, and a negative side also leaves them unturned. Any other
  // side must be at most 3, the last index of ANGLES.
  if (side < 0 || side == 2) return;
  const float c = std::cos(ANGLES[side]), s = std::sin(ANGLES[side]);
  for (ModelTriangle& t : mesh.triangles) {
    for (Vec3& p : t.corners) {
      const float x = p.x - 0.5f, z = p.z - 0.5f;
      // For east, c is 0 and s is -1, so the middle of the south edge (0.5, 1) moves to (1, 0.5),
      // the middle of the east edge.
      p = Vec3{0.5f + x * c - z * s, p.y, 0.5f + x * s + z * c};
    }
  }
}

}  // namespace

// Relies on the scenery kinds standing together in PieceKind with Palm first and Diner last. A new
// kind must go between them and also get a case in BuildSceneryModel.
bool IsSceneryKind(PieceKind kind) { return kind >= PieceKind::Palm && kind <= PieceKind::Diner; }

ModelMesh BuildSceneryModel(const PieceShape& shape) {
  ModelMesh mesh;
  switch (shape.kind) {
    case PieceKind::Palm: Palm(mesh); break;
    case PieceKind::Cactus: Cactus(mesh); break;
    case PieceKind::Pine: Pine(mesh); break;
    case PieceKind::TennisCourt: TennisCourt(mesh); break;
    case PieceKind::GasStation: GasStation(mesh); break;
    case PieceKind::Barn: Barn(mesh); break;
    case PieceKind::OfficeBuilding: OfficeBuilding(mesh); break;
    case PieceKind::Windmill: Windmill(mesh); break;
    case PieceKind::Ship: Ship(mesh); break;
    case PieceKind::Diner: Diner(mesh); break;
    // Any other kind gives an empty mesh, which Face leaves empty.
    default: break;
  }
  Face(mesh, shape.dir);
  return mesh;
}
