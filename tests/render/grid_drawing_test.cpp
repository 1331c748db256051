/*
 * Draws single cells, and finally the whole grid, into an off-screen image and reads back chosen
 * pixels to learn which layer ended on top. The fixture's sheet gives each sprite its own colour
 * within a band of rows, so one probe per band identifies terrain, overlay, element or tint. Tests
 * set up the track and editor flags, draw, and probe; a second draw goes over the first in the
 * same image, so it must repaint whatever it is meant to remove.
 */
#include "render/grid_drawing.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "platform/screen.h"

namespace {

constexpr Colour UNDER = 0xFF101010;  // what lies under the grid before drawing

struct GridDrawingTest : DrawingTest {
  // The extra row and column hold the closing grid lines at 660, just past 30 cells of 22 pixels.
  Image target = CreateImage(GRID_PIXELS + 1, GRID_PIXELS + 1, UNDER);

  GridScene Scene() { return GridSceneOf(&target); }
  void Draw(int x, int y, bool highlight = false) { DrawCell(Scene(), x, y, highlight); }
  // Cells count from 1 and offsets from 0: cell (5, 5) starts at pixel (88, 88).
  Colour Pixel(int x, int y, int dx, int dy) const { return target.At(22 * (x - 1) + dx, 22 * (y - 1) + dy); }
  Colour Base(int x, int y) const { return Pixel(x, y, PROBE_X, PROBE_BASE); }
  Colour Overlay(int x, int y) const { return Pixel(x, y, PROBE_X, PROBE_OVERLAY); }
  Colour Element(int x, int y) const { return Pixel(x, y, PROBE_X, PROBE_ELEMENT); }
  Colour Tint(int x, int y) const { return Pixel(x, y, PROBE_X, PROBE_TINT); }
  // The catalog stores terrain t as (t, 18), and drawing is expected to shift that by two columns
  // and one row.
  static Colour Terrain(int t) { return SpriteColour(t + 2, TERRAIN_SPRITE_ROW); }
};

TEST_F(GridDrawingTest, SlopeOverlayOrTerrainMarker) {
  grid.At(4, 4) = {SLOPE_ROAD_WE, 8};  // the west slope carries its own road
  grid.At(5, 4) = {SLOPE_ROAD_NS, 8};  // the wrong road for this slope
  grid.At(6, 4) = {SLOPE_ROAD_NS, 7};
  grid.At(7, 4) = {ROAD, 13};  // nothing may stand on a corner
  Draw(4, 4);
  Draw(5, 4);
  Draw(6, 4);
  Draw(7, 4);
  EXPECT_EQ(Base(4, 4), Terrain(8));
  EXPECT_EQ(Overlay(4, 4), SpriteColour(7, 15));
  EXPECT_EQ(Element(4, 4), SpriteColour(3, 1));
  EXPECT_EQ(Base(5, 4), SpriteColour(6, 13));
  // The marker fills the whole cell, so it shows at the overlay's rows too, provided that no
  // overlay was drawn over it.
  EXPECT_EQ(Overlay(5, 4), SpriteColour(6, 13));  // no overlay on the wrong road
  EXPECT_EQ(Base(6, 4), Terrain(7));
  EXPECT_EQ(Overlay(6, 4), SpriteColour(6, 15));
  EXPECT_EQ(Base(7, 4), SpriteColour(6, 13));

  // With conflicts hidden the same cell falls back to its ordinary terrain.
  editor.show_conflicts = false;
  Draw(5, 4);
  EXPECT_EQ(Base(5, 4), Terrain(8));
}

TEST_F(GridDrawingTest, WaterAndOddTerrainMarkers) {
  grid.At(2, 2) = {WIDE, 1};
  grid.At(4, 2) = {WIDE_IN_WATER_ALLOWED, 3};
  grid.At(6, 2) = {ROAD, 1};
  grid.At(8, 2) = {0, 19};
  // The wide piece conflicts with water, while the bridge and the plain road are accepted. Terrain
  // 19 is outside the known codes and gets a marker of its own, which changes to another sprite,
  // not to nothing, when conflicts are hidden.
  for (int x : {2, 4, 6, 8}) Draw(x, 2);
  EXPECT_EQ(Base(2, 2), SpriteColour(6, 16));
  EXPECT_EQ(Base(4, 2), Terrain(3));
  EXPECT_EQ(Base(6, 2), Terrain(1));
  EXPECT_EQ(Base(8, 2), SpriteColour(6, 12));
  editor.show_conflicts = false;
  Draw(8, 2);
  EXPECT_EQ(Base(8, 2), SpriteColour(0, 12));
}

TEST_F(GridDrawingTest, WaterMeetingLandGetsAShore) {
  constexpr Colour SAND = 0xFFD8C48A;
  // Grid lines run along the cell's first row and column and would cover the very pixels probed
  // for sand.
  editor.show_grid = false;
  grid.At(5, 5).terrain = 1;  // water, grass to the north and west
  grid.At(6, 5).terrain = 1;
  grid.At(5, 6).terrain = 2;  // water in its south-west half: its north edge is land
  grid.At(4, 6).terrain = 1;
  grid.At(1, 1).terrain = 1;  // beyond the grid's edge is no land
  grid.At(2, 1).terrain = 1;
  grid.At(1, 2).terrain = 1;
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{5, 5}, {6, 5}, {5, 6}, {4, 6}, {1, 1}})
    Draw(x, y);
  // The shore is two pixels deep: rows 0 and 1 are sand and row 2 is water again.
  EXPECT_EQ(Pixel(5, 5, 10, 0), SAND);
  EXPECT_EQ(Pixel(5, 5, 10, 1), SAND);
  EXPECT_EQ(Pixel(5, 5, 10, 2), Terrain(1));
  EXPECT_EQ(Pixel(5, 5, 0, 10), SAND);
  EXPECT_EQ(Pixel(5, 5, 21, 10), Terrain(1)) << "water beside water";
  EXPECT_EQ(Pixel(5, 5, 10, 21), SAND) << "the coast half's north edge is land";
  EXPECT_EQ(Pixel(6, 5, 21, 10), SAND);
  EXPECT_EQ(Pixel(5, 6, 0, 10), Terrain(2)) << "its west edge meets water";
  EXPECT_EQ(Pixel(5, 6, 10, 21), SAND);
  // (4, 6) has water east and north-east, grass north: a shore along the top.
  EXPECT_EQ(Pixel(4, 6, 10, 0), SAND);
  EXPECT_EQ(Pixel(4, 6, 21, 10), Terrain(1));
  EXPECT_EQ(Pixel(1, 1, 0, 10), Terrain(1));
  EXPECT_EQ(Pixel(1, 1, 10, 0), Terrain(1));
  // (2, 1) and (1, 2) are water and only (2, 2) is land, so no edge gets a shore, just the corner.
  EXPECT_EQ(Pixel(1, 1, 21, 21), SAND) << "grass across the south-east corner only";
  // Land draws no shore.
  grid.At(7, 5).terrain = 0;
  Draw(7, 5);
  EXPECT_EQ(Pixel(7, 5, 0, 10), Terrain(0));
}

TEST_F(GridDrawingTest, ChainPiecesJoinTheirLikeNeighbours) {
  for (int y = 3; y <= 5; ++y) grid.At(2, y).track = 0x42;
  grid.At(2, 8).track = 0x42;
  grid.At(5, 1).track = 0x43;
  grid.At(6, 1).track = 0x43;
  for (int y : {3, 4, 5, 8}) Draw(2, y);
  Draw(5, 1);
  Draw(6, 1);
  // Code 0x42 joins north to south using sprite row 17, and 0x43 joins west to east using row 16.
  // Column 7 is the first end, 8 a middle piece and 9 the last end.
  EXPECT_EQ(Element(2, 3), SpriteColour(7, 17));
  EXPECT_EQ(Element(2, 4), SpriteColour(8, 17));
  EXPECT_EQ(Element(2, 5), SpriteColour(9, 17));
  EXPECT_EQ(Element(2, 8), SpriteColour(2, 6));  // alone: its own picture
  EXPECT_EQ(Element(5, 1), SpriteColour(7, 16));
  EXPECT_EQ(Element(6, 1), SpriteColour(9, 16));
}

TEST_F(GridDrawingTest, FillersShowTheirOwnersPartsOrAnOrphanMarker) {
  grid.At(3, 3).track = BIG;
  grid.At(4, 3).track = FILLER_SIDE;
  grid.At(3, 4).track = FILLER_BOTTOM;
  grid.At(4, 4).track = FILLER_CORNER;
  grid.At(30, 10).track = BIG;  // its right half lies outside the grid
  grid.At(30, 11).track = FILLER_BOTTOM;
  grid.At(1, 12).track = FILLER_SIDE;  // nothing west of column 1
  grid.At(6, 12).track = ROAD;
  grid.At(7, 12).track = FILLER_SIDE;  // a one-cell neighbour owns nothing
  for (Cell c : {Cell{4, 3}, Cell{3, 4}, Cell{4, 4}, Cell{30, 11}, Cell{1, 12}, Cell{7, 12}}) Draw(c.x, c.y);
  // The big piece starts at sprite (0, 4), so its side, bottom and corner parts are one column on,
  // one row down, and both.
  EXPECT_EQ(Element(4, 3), SpriteColour(1, 4));
  EXPECT_EQ(Element(3, 4), SpriteColour(0, 5));
  EXPECT_EQ(Element(4, 4), SpriteColour(1, 5));
  // An owner that overhangs the grid's right edge still lends its lower part to the filler beneath
  // it.
  EXPECT_EQ(Element(30, 11), SpriteColour(0, 5));
  EXPECT_EQ(Element(1, 12), SpriteColour(6, 14));
  EXPECT_EQ(Element(7, 12), SpriteColour(6, 14));

  editor.show_conflicts = false;
  Draw(1, 12);
  // The orphan marker is gone and nothing replaces it, so terrain shows through at the element's
  // rows.
  EXPECT_EQ(Element(1, 12), Terrain(0));
  editor.debug_view = true;
  for (Cell c : {Cell{4, 3}, Cell{3, 4}, Cell{4, 4}}) Draw(c.x, c.y);
  Draw(3, 3);
  // In the debug view fillers show the sprite for their kind instead of a part of their owner.
  EXPECT_EQ(Element(4, 3), SpriteColour(9, 14));
  EXPECT_EQ(Element(3, 4), SpriteColour(8, 14));
  EXPECT_EQ(Element(4, 4), SpriteColour(7, 14));
  EXPECT_EQ(Element(3, 3), SpriteColour(catalog.tiles[BIG].debug_sprite_column, 10));
}

TEST_F(GridDrawingTest, OverlapFrameAndUnknownCodes) {
  grid.At(10, 10).track = WIDE;
  grid.At(11, 10).track = ROAD;  // stands where the wide piece's right part belongs
  grid.At(12, 10).track = 0xB6;
  Draw(11, 10);
  Draw(12, 10);
  // The frame marks the covering piece, not the road, which is still drawn inside it.
  EXPECT_EQ(Pixel(11, 10, 21, 10), 0xFFF0D000u);
  EXPECT_EQ(Pixel(11, 10, 10, 21), 0xFFF0D000u);
  EXPECT_EQ(Element(11, 10), SpriteColour(1, 1));
  EXPECT_EQ(Element(12, 10), SpriteColour(6, 14));

  editor.debug_view = true;
  Draw(12, 10);
  // The digits' exact shape is left open; it is enough that a fair number of pixels have their
  // colour.
  int ink = 0;
  for (int dy = 0; dy < 22; ++dy)
    for (int dx = 0; dx < 22; ++dx) ink += Pixel(12, 10, dx, dy) == 0xFFC8B400u;
  EXPECT_GT(ink, 10);  // the code as two hexadecimal digits
  EXPECT_NE(Element(12, 10), SpriteColour(6, 14));

  editor.show_conflicts = false;
  Draw(11, 10);
  EXPECT_NE(Pixel(11, 10, 21, 10), 0xFFF0D000u);
}

TEST_F(GridDrawingTest, ColourBordersAreSharedBetweenNeighbours) {
  const Colour red = 0xFFC80000;
  grid.At(5, 5).border_colour = red;  // alone
  grid.At(8, 5).border_colour = red;  // two neighbours
  grid.At(9, 5).border_colour = red;
  grid.At(8, 7).background_colour = 0xFF00FF00;
  for (int x : {5, 8, 9}) Draw(x, 5);
  Draw(8, 7);
  // The border is two pixels thick on all four sides: offsets 0 and 1, then 20 and 21.
  for (auto [dx, dy] : {std::pair{10, 0}, {10, 1}, {10, 20}, {10, 21}, {0, 10}, {1, 10}, {20, 10}, {21, 10}})
    EXPECT_EQ(Pixel(5, 5, dx, dy), red) << dx << "," << dy;
  EXPECT_NE(Pixel(5, 5, 10, 2), red);
  EXPECT_EQ(Pixel(8, 5, 0, 10), red);
  // Where two cells share a border colour, the edge between them stays open and only the outside
  // of the pair is outlined.
  EXPECT_NE(Pixel(8, 5, 21, 10), red);
  EXPECT_NE(Pixel(9, 5, 1, 10), red);
  EXPECT_EQ(Pixel(9, 5, 21, 10), red);
  EXPECT_EQ(Pixel(9, 5, 10, 0), red);
  EXPECT_EQ(Base(8, 7), 0xFF00FF00u);
  EXPECT_EQ(Pixel(8, 7, 0, 10), GRID_LINE_COLOUR);  // grid lines lie over the fill
}

TEST_F(GridDrawingTest, SelectionAndHighlightTints) {
  // These corners span columns 2 to 4 and rows 3 to 6, so on row 4 columns 1 and 5 are the nearest
  // cells outside.
  selection = Selection{4, 6, 2, 3};  // corners in either order
  for (int x = 1; x <= 5; ++x) Draw(x, 4);
  Draw(7, 7, true);
  EXPECT_EQ(Tint(1, 4), Terrain(0));
  EXPECT_EQ(Tint(2, 4), SpriteColour(8, 15));
  EXPECT_EQ(Tint(4, 4), SpriteColour(8, 15));
  EXPECT_EQ(Tint(5, 4), Terrain(0));
  // A highlighted cell outside the selection gets the same tint as a selected one.
  EXPECT_EQ(Tint(7, 7), SpriteColour(8, 15));
  editor.low_colour = true;  // sheets of the low-colour mode are keyed, not translucent
  for (Colour& c : sheet.image.pixels)
    if (c >> 24 == 0) c = TRANSPARENT_KEY;
  Draw(3, 4);
  EXPECT_EQ(Tint(3, 4), SpriteColour(9, 15));
  // A default selection covers no cell, and redrawing the terrain removes the old tint.
  selection = Selection{};
  Draw(3, 4);
  EXPECT_EQ(Tint(3, 4), Terrain(0));
}

TEST_F(GridDrawingTest, GridLinesAndOutline) {
  DrawGrid(Scene());
  EXPECT_EQ(target.At(660, 300), GRID_LINE_COLOUR);
  EXPECT_EQ(target.At(300, 660), GRID_LINE_COLOUR);
  EXPECT_EQ(target.At(22 * 4, 30), GRID_LINE_COLOUR);
  EXPECT_EQ(target.At(30, 22 * 4), GRID_LINE_COLOUR);
  // This is offset (5, 5) inside cell (5, 5), clear of the lines on its top and left edges.
  EXPECT_EQ(target.At(22 * 4 + 5, 22 * 4 + 5), Terrain(0));
  editor.show_grid = false;
  DrawGrid(Scene());
  // The line drawn here a moment ago is gone, so DrawGrid clears the closing row and column as
  // well as the cells.
  EXPECT_EQ(target.At(660, 300), SCREEN_BACKGROUND);
  EXPECT_EQ(target.At(22 * 4, 30), Terrain(0));
}

}  // namespace
