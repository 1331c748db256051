// What the editing, tracing and lap-time parts read from the catalog: edge
// kinds, plain ramps, letters, families, names and tokens.
#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "catalog_support.h"

namespace {

const TileInfo& Tile(int code) { return BuiltCatalog().tiles[code]; }

bool IsPlainRamp(const TileInfo& t) {
  if (t.width != 1 || t.height != 1) return false;
  for (int h = 0; h < 4; ++h)
    if (t.side_type[h] == 2 && t.side_type[h ^ 2] == 1) return true;
  return false;
}

// A piece for the north-west corner of a circuit.
bool IsCornerPiece(const TileInfo& t) {
  return t.side_type[NORTH] == 0 && t.side_type[WEST] == 0 && t.side_type[EAST] != 0 && t.side_type[SOUTH] != 0;
}

int LowestCode(const std::function<bool(const TileInfo&)>& wanted) {
  for (int code = 1; code <= 190; ++code)
    if (wanted(Tile(code))) return code;
  return 0;
}

// The corner C and straight S close a circuit as the builder lays them:
// corners C turned 0..3 times at the north-west, north-east, south-east and
// south-west, straights S turned 0..3 times on the west, north, east and
// south sides; every joint meets edge kind to edge kind.
void ExpectCircuitCloses(int straight, int corner) {
  SCOPED_TRACE("straight " + std::to_string(straight) + " corner " + std::to_string(corner));
  int c[4] = {corner}, s[4] = {straight};
  for (int i = 1; i < 4; ++i) {
    c[i] = Tile(c[i - 1]).rotate_clockwise;
    s[i] = Tile(s[i - 1]).rotate_clockwise;
  }
  struct Joint {
    int a, a_side, b, b_side;
  };
  const Joint joints[] = {
      {c[0], SOUTH, s[0], NORTH}, {s[0], SOUTH, c[3], NORTH}, {c[0], EAST, s[1], WEST}, {s[1], EAST, c[1], WEST},
      {c[1], SOUTH, s[2], NORTH}, {s[2], SOUTH, c[2], NORTH}, {c[3], EAST, s[3], WEST}, {s[3], EAST, c[2], WEST},
  };
  for (const Joint& j : joints) {
    EXPECT_NE(Tile(j.a).side_type[j.a_side], 0) << j.a;
    EXPECT_EQ(Tile(j.a).side_type[j.a_side], Tile(j.b).side_type[j.b_side]) << j.a << " / " << j.b;
  }
}

}  // namespace

TEST(CatalogContent, PlainRampsAreExactlyTheElevatedBridgeAndSolidRamps) {
  std::set<int> ramps;
  for (int code = 0; code < ELEMENT_CODES; ++code)
    if (IsPlainRamp(Tile(code))) ramps.insert(code);
  EXPECT_EQ(ramps, (std::set<int>{0x24, 0x25, 0x26, 0x27, 0x38, 0x39, 0x3A, 0x3B, 0x5F, 0x60, 0x61, 0x62}));
}

TEST(CatalogContent, EdgeKindsOfRoadRaisedPipeHighwayAndBanking) {
  EXPECT_EQ(Tile(0x04).side_type, (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
  EXPECT_EQ(Tile(0x0F).side_type, (std::array<std::uint8_t, 4>{0, 1, 0, 1}));  // dirt joins paved
  EXPECT_EQ(Tile(0x22).side_type[NORTH], 2);
  EXPECT_EQ(Tile(0x75).side_type[NORTH], 2);  // the high end of a cork
  std::set<int> others = {Tile(0x44).side_type[NORTH], Tile(0x6D).side_type[NORTH], Tile(0x30).side_type[NORTH],
                          Tile(0x31).side_type[NORTH], Tile(0x32).side_type[EAST], Tile(0x33).side_type[EAST]};
  EXPECT_EQ(others.size(), 6u);
  for (int kind : others) EXPECT_GT(kind, 2);
}

TEST(CatalogContent, CircuitBuilderFindsItsPieces) {
  for (int family = 1; family <= 3; ++family) {
    int small = LowestCode([&](const TileInfo& t) { return IsCornerPiece(t) && t.family == family && t.height == 1; });
    int large = LowestCode([&](const TileInfo& t) { return IsCornerPiece(t) && t.family == family && t.height == 2; });
    int straight = LowestCode([&](const TileInfo& t) { return t.family == family && t.shortcut == 's' && t.side_type[NORTH]; });
    const int expected[3][3] = {{0x06, 0x0A, 0x04}, {0x10, 0x14, 0x0E}, {0x1A, 0x1E, 0x18}};
    EXPECT_EQ(small, expected[family - 1][0]);
    EXPECT_EQ(large, expected[family - 1][1]);
    EXPECT_EQ(straight, expected[family - 1][2]);
    ExpectCircuitCloses(straight, small);
    ExpectCircuitCloses(straight, large);
  }
  // Elevated road, banked road, the "Q" corners and the highway.
  for (int code : {0x22, 0x23, 0x63, 0x64, 0x67, 0x68}) EXPECT_EQ(Tile(code).shortcut, 'e') << code;
  for (int code = 0x30; code <= 0x33; ++code) EXPECT_EQ(Tile(code).shortcut, 'a');
  for (int code : {0x34, 0x35, 0x36, 0x37, 0x69, 0x6A, 0x6B, 0x6C}) EXPECT_EQ(Tile(code).shortcut, 'Q') << code;
  EXPECT_EQ(Tile(0x6D).shortcut, 'b');
  EXPECT_NE(Tile(0x6D).side_type[NORTH], 0);
  EXPECT_TRUE(IsCornerPiece(Tile(0x34)));
  EXPECT_TRUE(IsCornerPiece(Tile(0x69)));
  ExpectCircuitCloses(0x30, 0x34);
  ExpectCircuitCloses(0x67, 0x69);
  // "Q" tells elevated corners from banked ones by a raised north, east or south side.
  for (int code = 0x69; code <= 0x6C; ++code) {
    const auto& s = Tile(code).side_type;
    EXPECT_TRUE(s[NORTH] == 2 || s[EAST] == 2 || s[SOUTH] == 2) << code;
  }
  for (int code = 0x34; code <= 0x37; ++code) {
    const auto& s = Tile(code).side_type;
    EXPECT_FALSE(s[NORTH] == 2 || s[EAST] == 2 || s[SOUTH] == 2) << code;
  }
}

TEST(CatalogContent, LettersFamiliesAndTheirCase) {
  const std::string help_letters = "ABDEGHIJKLNOQSTVW";
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    const TileInfo& t = Tile(code);
    if (t.shortcut == 0) continue;
    EXPECT_NE(help_letters.find(static_cast<char>(std::toupper(t.shortcut))), std::string::npos) << code;
    bool road_family = t.family >= 1 && t.family <= 3;
    bool corner_or_straight = std::toupper(t.shortcut) == 'Q' || std::toupper(t.shortcut) == 'S';
    if (corner_or_straight) {
      EXPECT_EQ(std::islower(t.shortcut) != 0, road_family) << code;
    }
  }
  for (int code : {0x42, 0x43, 0x73, 0x74}) EXPECT_EQ(Tile(code).shortcut, 't');
  for (int code = 0x3C; code <= 0x3F; ++code) EXPECT_EQ(Tile(code).shortcut, 'h');
  const std::pair<int, char> samples[] = {{0x01, 'O'}, {0x0A, 'q'}, {0x05, 's'}, {0x4B, 'D'}, {0x57, 'D'},
                                          {0x75, 'G'}, {0x55, 'W'}, {0x40, 'L'}, {0x44, 'I'}, {0x24, 'J'},
                                          {0x4A, 'K'}, {0x99, 'N'}, {0x28, 'V'}, {0x46, 'V'}, {0x6F, 'V'}};
  for (auto [code, letter] : samples) EXPECT_EQ(Tile(code).shortcut, letter) << code;
  EXPECT_EQ(Tile(0x0E).family, 2);
  EXPECT_EQ(Tile(0x8A).family, 3);
  EXPECT_EQ(Tile(0x4B).family, 1);
  EXPECT_EQ(Tile(0x22).family, 0);
  EXPECT_EQ(Tile(0x97).family, 0);
}

TEST(CatalogContent, NamesAreShortDistinctAndSearchable) {
  std::set<std::string> names;
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    std::string name = Tile(code).Name();
    EXPECT_FALSE(name.empty()) << code;
    EXPECT_LE(name.size(), 19u) << code;
    EXPECT_TRUE(names.insert(name).second) << "repeated name " << name;
  }
  // The first code from 1 whose name contains the text, in any letter case.
  auto find = [](std::string text) {
    for (int code = 1; code < ELEMENT_CODES; ++code) {
      std::string name = Tile(code).Name();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      if (name.find(text) != std::string::npos) return code;
    }
    return 0;
  };
  EXPECT_EQ(find("loop"), 0x40);
  EXPECT_EQ(find("corkscrew"), 0x55);
  EXPECT_EQ(find("cork up"), 0x75);
  EXPECT_EQ(find("palm"), 0x97);
  EXPECT_EQ(find("pipe"), 0x44);
  EXPECT_EQ(find("start"), 0x01);
}

TEST(CatalogContent, TokensAreConsistentEstimates) {
  // Straights, sharp and large corners of paved, dirt and icy road.
  const int pieces[3][3] = {{0x04, 0x06, 0x0A}, {0x0E, 0x10, 0x14}, {0x18, 0x1A, 0x1E}};
  for (int surface = 0; surface < 3; ++surface) {
    EXPECT_LT(Tile(pieces[surface][0]).tokens, Tile(pieces[surface][1]).tokens);
    EXPECT_LT(Tile(pieces[surface][1]).tokens, Tile(pieces[surface][2]).tokens);
    if (surface > 0) {
      for (int kind = 0; kind < 3; ++kind) EXPECT_LT(Tile(pieces[surface - 1][kind]).tokens, Tile(pieces[surface][kind]).tokens);
    }
  }
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    const TileInfo& t = Tile(code);
    bool drivable = std::any_of(t.side_type.begin(), t.side_type.end(), [](std::uint8_t s) { return s != 0; });
    EXPECT_EQ(t.tokens > 0, drivable) << code;
    // Every piece of one kind costs the same whichever way it is turned.
    EXPECT_EQ(Tile(t.rotate_clockwise).tokens, t.tokens) << code;
    EXPECT_EQ(Tile(t.flip_horizontal).tokens, t.tokens) << code;
  }
}
