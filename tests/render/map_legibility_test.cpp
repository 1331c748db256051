// The map read at a glance: slopes apart from the plateau and the plateau
// from the grass, tunnels under dark brown roofs with dark mouths, the three
// ramp kinds and the eight corks up/down told apart, and every terrain and
// road surface in the hue the art direction gives it.  Each figure is taken
// twice: from the built sheet's pictures laid over the grass picture, as the
// grid draws them, and from `plyme --shot` of a track holding every piece.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "colour_measures.h"
#include "map_shot.h"
#include "model/tile_catalog.h"
#include "render/sprite_sheet.h"

namespace {

constexpr int GRASS = 0, WATER = 1, PLATEAU = 6, FIRST_SLOPE = 7;
constexpr int PAVED_STRAIGHT_NS = 0x04, PAVED_STRAIGHT_EW = 0x05, DIRT_STRAIGHT = 0x0E, ICY_STRAIGHT = 0x18;
constexpr int ELEVATED_ROAD_NS = 0x22, ELEVATED_ROAD_EW = 0x23, TUNNEL_NS = 0x42, TUNNEL_EW = 0x43;
// The same direction of each ramp kind is the same step from its first code.
constexpr int ELEVATED_RAMPS = 0x24, BRIDGE_RAMPS = 0x38, SOLID_RAMPS = 0x5F;
constexpr int FIRST_CORK_UP_DOWN = 0x75, LAST_CORK_UP_DOWN = 0x7C;

const TileCatalog& Catalog() {
  static const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  return catalog;
}

// Opaque pixels as the map shows them, row by row.
struct MapPicture {
  int width = 0, height = 0;
  std::vector<Colour> pixels;

  bool Empty() const { return pixels.empty(); }
  Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::vector<Colour> Region(int x, int y, int w, int h) const {
    std::vector<Colour> out;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) out.push_back(At(xx, yy));
    return out;
  }
};

MapPicture Crop(const Image& image, int x, int y, int w, int h) {
  MapPicture out;
  if (image.Empty() || x + w > image.width || y + h > image.height) return out;
  out.width = w;
  out.height = h;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) out.pixels.push_back(image.At(xx, yy) | 0xFF000000u);
  return out;
}

class MapPictures {
 public:
  virtual ~MapPictures() = default;
  virtual MapPicture Terrain(int terrain) const = 0;
  virtual MapPicture Element(int code) const = 0;  // on grass
};

// The sheet's cells, an element's over the grass picture in every cell it covers.
class SheetPictures : public MapPictures {
 public:
  MapPicture Terrain(int terrain) const override {
    const TerrainInfo& t = Catalog().terrains[terrain];
    return Crop(sheet_.image, TILE_SIZE * (t.sprite_column + 2), TILE_SIZE * (t.sprite_row + 1), TILE_SIZE, TILE_SIZE);
  }
  MapPicture Element(int code) const override {
    const TileInfo& t = Catalog().tiles[code];
    MapPicture picture;
    const MapPicture grass = Terrain(GRASS);
    if (grass.Empty() || sheet_.image.Empty()) return picture;
    picture.width = TILE_SIZE * t.width;
    picture.height = TILE_SIZE * t.height;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        picture.pixels.push_back(Over(sheet_.image.At(TILE_SIZE * t.sprite_column + x, TILE_SIZE * t.sprite_row + y),
                                      grass.At(x % TILE_SIZE, y % TILE_SIZE)));
    return picture;
  }

 private:
  SpriteSheet sheet_ = LoadSpriteSheet(BuiltHomeDirectory(), "biggfx", false);
};

std::vector<int> MeasuredElements() {
  std::vector<int> codes = {PAVED_STRAIGHT_NS, PAVED_STRAIGHT_EW, DIRT_STRAIGHT,    ICY_STRAIGHT,
                            ELEVATED_ROAD_NS,  ELEVATED_ROAD_EW,  TUNNEL_NS,        TUNNEL_EW};
  for (int k = 0; k < 4; ++k)
    for (int first : {ELEVATED_RAMPS, BRIDGE_RAMPS, SOLID_RAMPS}) codes.push_back(first + k);
  for (int code = FIRST_CORK_UP_DOWN; code <= LAST_CORK_UP_DOWN; ++code) codes.push_back(code);
  return codes;
}

// One shot of a track holding every terrain and every measured element on
// grass, each a cell apart from the next.
class ShotPictures : public MapPictures {
 public:
  ShotPictures() {
    TrackGrid grid;
    int x = 2, y = 2;
    auto place = [&](int w) {
      if (x + w > GRID_SIZE) x = 2, y += 3;
      const ElementCell cell{x, y};
      x += w + 1;
      return cell;
    };
    for (int t = 0; t < TERRAIN_CODES; ++t) {
      terrain_at_[t] = place(1);
      grid.At(terrain_at_[t].x, terrain_at_[t].y).terrain = static_cast<std::uint8_t>(t);
    }
    for (int code : MeasuredElements()) {
      const TileInfo& t = Catalog().tiles[code];
      const ElementCell cell = place(t.width);
      element_at_[code] = cell;
      grid.At(cell.x, cell.y).track = static_cast<std::uint8_t>(code);
      if (t.width == 2) grid.At(cell.x + 1, cell.y).track = FILLER_SIDE;
      if (t.height == 2) grid.At(cell.x, cell.y + 1).track = FILLER_BOTTOM;
      if (t.width == 2 && t.height == 2) grid.At(cell.x + 1, cell.y + 1).track = FILLER_CORNER;
    }
    shot_ = ShotOfGrid(grid);
  }
  MapPicture Terrain(int terrain) const override { return Cells(terrain_at_.at(terrain), 1, 1); }
  MapPicture Element(int code) const override {
    const TileInfo& t = Catalog().tiles[code];
    return Cells(element_at_.at(code), t.width, t.height);
  }

 private:
  MapPicture Cells(ElementCell cell, int w, int h) const {
    return Crop(shot_, TILE_SIZE * (cell.x - 1), TILE_SIZE * (cell.y - 1), TILE_SIZE * w, TILE_SIZE * h);
  }
  std::map<int, ElementCell> terrain_at_, element_at_;
  Image shot_;
};

enum class Source { Sheet, Shot };

class MapLegibility : public ::testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Pictures().Terrain(GRASS).Empty()) << "no pictures to measure";
  }
  const MapPictures& Pictures() const {
    static const std::unique_ptr<MapPictures> sheet = std::make_unique<SheetPictures>();
    static std::unique_ptr<MapPictures> shot;
    if (GetParam() == Source::Sheet) return *sheet;
    if (!shot) shot = std::make_unique<ShotPictures>();
    return *shot;
  }
  MapPicture Terrain(int terrain) const { return Pictures().Terrain(terrain); }
  MapPicture Element(int code) const { return Pictures().Element(code); }
};

INSTANTIATE_TEST_SUITE_P(, MapLegibility, ::testing::Values(Source::Sheet, Source::Shot),
                         [](const auto& info) { return info.param == Source::Sheet ? "Sheet" : "Shot"; });

std::string Hex(int code) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", code);
  return text;
}

TEST_P(MapLegibility, SlopesStandApartFromThePlateauAndThePlateauFromTheGrass) {
  const Colour plateau = MeanColour(Terrain(PLATEAU).pixels);
  EXPECT_GE(Contrast(plateau, MeanColour(Terrain(GRASS).pixels)), 1.25);
  for (int t = FIRST_SLOPE; t < TERRAIN_CODES; ++t)
    EXPECT_GE(Contrast(MeanColour(Terrain(t).pixels), plateau), 1.25) << "terrain " << t;
}

// The road's middle just inside an opening of a one-cell piece, from the edge inwards.
std::vector<Colour> IntoOpening(const MapPicture& piece, int side, int depth) {
  std::vector<Colour> out;
  for (int d = 0; d < depth; ++d)
    for (int across : {10, 11}) {
      switch (side) {
        case NORTH: out.push_back(piece.At(across, d)); break;
        case SOUTH: out.push_back(piece.At(across, TILE_SIZE - 1 - d)); break;
        case EAST: out.push_back(piece.At(TILE_SIZE - 1 - d, across)); break;
        default: out.push_back(piece.At(d, across)); break;
      }
    }
  return out;
}

TEST_P(MapLegibility, TunnelsLieUnderDarkRoofsWithDarkMouths) {
  const Colour grass = MeanColour(Terrain(GRASS).pixels);
  for (int code : {TUNNEL_NS, TUNNEL_EW}) {
    const MapPicture tunnel = Element(code);
    EXPECT_GE(Contrast(MeanColour(tunnel.pixels), grass), 2.0) << Hex(code);
    for (int side = 0; side < 4; ++side) {
      if (Catalog().tiles[code].side_type[side] == 0) continue;
      double darkest = 1;
      for (Colour c : IntoOpening(tunnel, side, 7)) darkest = std::min(darkest, RelativeLuminance(c));
      EXPECT_LT(darkest, 0.01) << Hex(code) << " has no dark mouth on side " << side;
    }
  }
}

int PixelsApart(const MapPicture& a, const MapPicture& b) {
  int apart = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) apart += VisiblyApart(a.pixels[i], b.pixels[i]);
  return apart;
}

TEST_P(MapLegibility, TheThreeRampKindsDifferAtAGlance) {
  for (int k = 0; k < 4; ++k) {
    const int kinds[] = {ELEVATED_RAMPS + k, BRIDGE_RAMPS + k, SOLID_RAMPS + k};
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j)
        EXPECT_GE(PixelsApart(Element(kinds[i]), Element(kinds[j])), 150) << Hex(kinds[i]) << " and " << Hex(kinds[j]);
  }
}

bool ChevronYellow(Colour c) {
  const Hsv hsv = ToHsv(c);
  return hsv.hue >= 40 && hsv.hue <= 70 && hsv.saturation > 0.5 && hsv.value > 0.5;
}

// Every pair differs in a fifth of its pixels with the chevrons left out:
// the road itself shows which end rises and which way it turns.
TEST_P(MapLegibility, CorksUpDownDifferBeyondTheirChevrons) {
  for (int a = FIRST_CORK_UP_DOWN; a <= LAST_CORK_UP_DOWN; ++a)
    for (int b = a + 1; b <= LAST_CORK_UP_DOWN; ++b) {
      const MapPicture pa = Element(a), pb = Element(b);
      ASSERT_EQ(pa.pixels.size(), pb.pixels.size());
      int apart = 0;
      for (std::size_t i = 0; i < pa.pixels.size(); ++i)
        apart += VisiblyApart(pa.pixels[i], pb.pixels[i]) && !ChevronYellow(pa.pixels[i]) && !ChevronYellow(pb.pixels[i]);
      EXPECT_GE(apart, static_cast<int>(pa.pixels.size()) / 5) << Hex(a) << " and " << Hex(b);
    }
}

bool Grey(Colour c) { return ToHsv(c).saturation < 0.15; }

// Which way it turns: a cork mirrored east-west or north-south is the cork
// the catalog names as its mirror image, turning the other way.  Compared
// where both show road (grey), since shadows fall south-east in both.
TEST_P(MapLegibility, ACorkUpDownMirroredIsItsMirrorPiece) {
  for (int code = FIRST_CORK_UP_DOWN; code <= LAST_CORK_UP_DOWN; ++code) {
    const TileInfo& t = Catalog().tiles[code];
    const MapPicture cork = Element(code);
    for (bool east_west : {true, false}) {
      const int twin = east_west ? t.flip_horizontal : t.flip_vertical;
      const MapPicture other = Element(twin);
      ASSERT_EQ(other.width, cork.width);
      ASSERT_EQ(other.height, cork.height);
      int road = 0, apart = 0;
      for (int y = 0; y < cork.height; ++y)
        for (int x = 0; x < cork.width; ++x) {
          const Colour mirrored = east_west ? cork.At(cork.width - 1 - x, y) : cork.At(x, cork.height - 1 - y);
          const Colour seen = other.At(x, y);
          if (!Grey(mirrored) || !Grey(seen)) continue;
          ++road;
          apart += VisiblyApart(mirrored, seen);
        }
      EXPECT_LE(apart, road / 12) << Hex(code) << " mirrored " << (east_west ? "east-west" : "north-south")
                                  << " against " << Hex(twin);
    }
  }
}

// The road's full width (12 pixels) and three rows deep at an opening, as
// the catalog places it on the piece's side.
std::vector<Colour> OpeningStrip(const MapPicture& piece, int side, int offset) {
  const int along = TILE_SIZE * offset + 5;
  switch (side) {
    case NORTH: return piece.Region(along, 0, 12, 3);
    case SOUTH: return piece.Region(along, piece.height - 3, 12, 3);
    case EAST: return piece.Region(piece.width - 3, along, 3, 12);
    default: return piece.Region(0, along, 3, 12);
  }
}

// Which end rises: the raised end shows the deck of the raised road it
// joins, the low end the plain road.
TEST_P(MapLegibility, CorkUpDownEndsLookLikeTheRoadsTheyJoin) {
  for (int code = FIRST_CORK_UP_DOWN; code <= LAST_CORK_UP_DOWN; ++code) {
    const TileInfo& t = Catalog().tiles[code];
    const MapPicture cork = Element(code);
    for (int side = 0; side < 4; ++side) {
      if (t.side_type[side] == 0) continue;
      const bool raised = t.side_type[side] == 2, across_north_south = side == NORTH || side == SOUTH;
      const int joined = raised ? (across_north_south ? ELEVATED_ROAD_NS : ELEVATED_ROAD_EW)
                                : (across_north_south ? PAVED_STRAIGHT_NS : PAVED_STRAIGHT_EW);
      const Colour end = MeanColour(OpeningStrip(cork, side, t.side_offset[side]));
      const Colour road = MeanColour(OpeningStrip(Element(joined), side, 0));
      EXPECT_LE(Contrast(end, road), 1.15) << Hex(code) << (raised ? " raised" : " low") << " end on side " << side;
    }
  }
}

// Hue (or, for the greys, the lack of it) of what a viewer reads as the
// colour of a thing, against the art direction's colour for it.
bool SameHue(Colour seen, Colour art) {
  const Hsv s = ToHsv(seen), a = ToHsv(art);
  if (a.saturation < 0.15) return s.saturation < 0.15;
  return s.saturation >= 0.15 && HueDistance(s.hue, a.hue) <= 25;
}

Colour CommonestColour(const std::vector<Colour>& pixels) {
  std::map<Colour, int> counts;
  for (Colour c : pixels) ++counts[c];
  Colour best = 0;
  int most = 0;
  for (auto [colour, count] : counts)
    if (count > most) best = colour, most = count;
  return best;
}

// The columns of a north-south straight's surface, inside its edges.
std::vector<Colour> RoadOf(const MapPicture& straight) { return straight.Region(7, 0, 8, TILE_SIZE); }

TEST_P(MapLegibility, TerrainsAndRoadSurfacesHaveTheHuesOfTheArtDirection) {
  constexpr Colour ART_GRASS = 0xFF4A9A3E, ART_WATER = 0xFF2A5EAE, ART_PLATEAU = 0xFF68B454;
  ASSERT_FALSE(SameHue(ART_GRASS, ART_WATER)) << "the check must tell a green water tile";
  struct Case {
    std::string what;
    Colour seen, art;
  };
  std::vector<Case> cases = {
      {"grass", MeanColour(Terrain(GRASS).pixels), ART_GRASS},
      {"water", MeanColour(Terrain(WATER).pixels), ART_WATER},
      {"plateau", MeanColour(Terrain(PLATEAU).pixels), ART_PLATEAU},
      {"paved road", CommonestColour(RoadOf(Element(PAVED_STRAIGHT_NS))), 0xFF5C5C62},
      {"dirt road", CommonestColour(RoadOf(Element(DIRT_STRAIGHT))), 0xFF9A6A3C},
      {"icy road", CommonestColour(RoadOf(Element(ICY_STRAIGHT))), 0xFFC4E4F2},
      {"elevated deck", CommonestColour(RoadOf(Element(ELEVATED_ROAD_NS))), 0xFF8C8C94},
      {"tunnel roof", CommonestColour(Element(TUNNEL_NS).pixels), 0xFF4A3A2C},
  };
  for (int t = FIRST_SLOPE; t < TERRAIN_CODES; ++t)
    cases.push_back({"slope " + std::to_string(t), MeanColour(Terrain(t).pixels), ART_PLATEAU});
  // Coast halves, 2 SW .. 5 NW: a block in the corner of the water half and
  // one in the opposite corner, clear of the sand line and the cell's edges.
  const int water_corner[4][2] = {{3, 14}, {14, 14}, {14, 3}, {3, 3}};
  for (int t = 2; t <= 5; ++t) {
    const MapPicture coast = Terrain(t);
    const int wx = water_corner[t - 2][0], wy = water_corner[t - 2][1];
    cases.push_back({"water of coast " + std::to_string(t), MeanColour(coast.Region(wx, wy, 5, 5)), ART_WATER});
    cases.push_back({"land of coast " + std::to_string(t), MeanColour(coast.Region(17 - wx, 17 - wy, 5, 5)), ART_GRASS});
  }
  for (const Case& c : cases) {
    const Hsv seen = ToHsv(c.seen), art = ToHsv(c.art);
    EXPECT_TRUE(SameHue(c.seen, c.art)) << c.what << ": hue " << seen.hue << " saturation " << seen.saturation
                                        << ", the art direction's hue " << art.hue << " saturation " << art.saturation;
  }
}

}  // namespace
