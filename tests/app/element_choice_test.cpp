/*
 * Tests how the editor picks an element from a letter key, a name, a cell of the grid, its
 * neighbours or a transform of the palette choice. LetterCatalog lays a few pieces with known
 * letters, families and sides over the fixture's catalogue, and the tests place those codes in
 * small grids and compare the code that comes back. One test also looks up the real key bindings
 * to see which letters reach ChooseByLetterCommand.
 */
#include "app/element_choice.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/command_table.h"
#include "app/editor_commands.h"
#include "edit/editing_fixture.h"

namespace {

// One row of the test catalogue. A side of 0 is closed, and two pieces connect where their facing
// sides are both open.
struct Piece {
  std::uint8_t code;
  char shortcut;
  std::uint8_t family;
  std::array<std::uint8_t, 4> sides;  // north, east, south, west
  const char* name;
};

TileCatalog LetterCatalog() {
  TileCatalog catalog = fixture::Catalog();
  const Piece pieces[] = {
      {0x04, 'S', 1, {1, 0, 1, 0}, "Paved straight"},  {0x05, 's', 1, {0, 1, 0, 1}, "Paved straight"},
      {0x0E, 'S', 2, {1, 0, 1, 0}, "Dirt straight"},   {0x18, 'S', 1, {1, 0, 1, 0}, "Icy straight"},
      {0x30, 'S', 1, {0, 0, 0, 0}, "Stub"},            {0x70, 'Q', 1, {0, 0, 0, 0}, "Closed q"},
      {0x71, 'Q', 5, {1, 0, 0, 0}, "Open q"},          {0x72, 'Q', 6, {0, 0, 0, 0}, "Other q"},
      {0x08, 'C', 1, {1, 1, 0, 0}, "Corner"},          {0x09, 'C', 1, {0, 1, 1, 0}, "Corner"},
      {0x40, 'L', 0, {1, 0, 1, 0}, "Loop"},            {0x10, 'L', 0, {0, 0, 0, 0}, "  Big LOOP left "},
  };
  for (const Piece& p : pieces) {
    // Four fields are replaced and the others keep the fixture's values. strncpy pads a short name
    // with zeros, so no rest of a longer fixture name shows behind it.
    TileInfo& t = catalog.tiles[p.code];
    t.shortcut = static_cast<std::uint8_t>(p.shortcut);
    t.family = p.family;
    t.side_type = p.sides;
    std::strncpy(t.name, p.name, sizeof t.name - 1);
  }
  return catalog;
}

// Four pieces of family 1 answer to S: 0x04, 0x05, 0x18 and 0x30. Next to the open north and south
// ends of 0x04 only 0x04 and 0x18 connect, so 's' goes from 0x04 to 0x18 and skips 0x05. Once the
// neighbours are filled the family alone counts, and the step from 0x04 is to 0x05.
TEST(ChooseByLetter, PrefersConnectingPiecesOfTheFamilyThenRelaxes) {
  const TileCatalog catalog = LetterCatalog();
  TrackGrid open_ends;
  open_ends.At(10, 10).track = 0x04;  // north and south ends open
  // A copy, so the two grids differ only in the four neighbours of (10, 10), which leave the
  // straight no free cell to go on to.
  TrackGrid blocked = open_ends;
  blocked.At(10, 9).track = 0x30;
  blocked.At(10, 11).track = 0x30;
  blocked.At(9, 10).track = 0x30;
  blocked.At(11, 10).track = 0x30;
  struct Case {
    const char* what;
    const TrackGrid* grid;
    // {0, 0} stands for nothing placed; the cells used in these tests count from 1.
    Cell last_placed;
    std::uint8_t current;
    char key;
    std::uint8_t expected;
  } cases[] = {
      {"s steps to the next connecting straight of the family", &open_ends, {10, 10}, 0x04, 's', 0x18},
      {"and from there wraps round to the first", &open_ends, {10, 10}, 0x18, 's', 0x04},
      {"S steps backward", &open_ends, {10, 10}, 0x04, 'S', 0x18},
      {"no open side: the family alone decides", &blocked, {10, 10}, 0x04, 's', 0x05},
      {"nothing placed: the family of the current element", &open_ends, {0, 0}, 0x0E, 's', 0x0E},
      {"nothing placed, family 1", &open_ends, {0, 0}, 0x04, 's', 0x05},
      {"empty last cell counts as nothing placed", &open_ends, {3, 3}, 0x04, 's', 0x05},
      {"no connecting q in the family: a connecting q of another", &open_ends, {10, 10}, 0x04, 'q', 0x71},
      {"nothing of the family connects or exists: any q", &blocked, {10, 10}, 0x30, 'q', 0x70},
      {"a letter no element has changes nothing", &open_ends, {10, 10}, 0x04, 'k', 0x04},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseByLetter(*c.grid, catalog, c.last_placed, c.current, c.key), c.expected) << c.what;
}

// Codes outside the table map to themselves. For the rest, the loop checks that two steps do not
// return to the start and three do, which rules out pairs and longer chains.
TEST(CycleMaterial, EveryListedCodeRunsThroughThreeCodes) {
  EXPECT_EQ(CycleMaterial(0x05), 0x0F);
  EXPECT_EQ(CycleMaterial(0x0F), 0x19);
  EXPECT_EQ(CycleMaterial(0x19), 0x05);
  EXPECT_EQ(CycleMaterial(0x01), 0x86);
  EXPECT_EQ(CycleMaterial(0x86), 0x93);
  EXPECT_EQ(CycleMaterial(0x93), 0x01);
  int cycling = 0;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const std::uint8_t once = CycleMaterial(c);
    if (once == c) continue;
    ++cycling;
    EXPECT_NE(CycleMaterial(once), c) << code;
    EXPECT_EQ(CycleMaterial(CycleMaterial(once)), c) << code;
  }
  EXPECT_EQ(cycling, 3 * 23);  // the table makes 23 three-code cycles
  EXPECT_EQ(CycleMaterial(0x00), 0x00);
  EXPECT_EQ(CycleMaterial(0x42), 0x42);
}

TEST(ElementChoice, NameSearchFillersAndLetters) {
  const TileCatalog catalog = LetterCatalog();
  const NameMatch loop = FindElementCodeByName(catalog, "loop");
  // Both 0x10 and 0x40 contain "loop". The lower code is found, although 0x40 matches from its
  // first letter.
  EXPECT_EQ(loop.code, 0x10);
  // Positions count from 1: "Big " takes 1 to 4, so LOOP begins at 5.
  EXPECT_EQ(loop.position, 5);  // in the trimmed name "Big LOOP left"
  EXPECT_EQ(loop.name_length, 13);
  EXPECT_EQ(FindElementCodeByName(catalog, "StrAIGHT").code, 0x04);
  EXPECT_EQ(FindElementCodeByName(catalog, "zzz").code, 0);
  EXPECT_EQ(FillerForKey('x'), FILLER_SIDE);
  EXPECT_EQ(FillerForKey('Y'), FILLER_BOTTOM);
  EXPECT_EQ(FillerForKey('z'), FILLER_CORNER);
  EXPECT_EQ(FillerForKey('a'), 0);
  // The keys that reach the letter choice: the shortcut letters less those bound elsewhere.
  for (char c : std::string("abdeghijklnoqstvwABDEGHIJKLNOQSTVW")) {
    const EditorCommand* command = CommandForKey(std::string(1, c));
    ASSERT_NE(command, nullptr) << c;
    EXPECT_EQ(command->run, ChooseByLetterCommand) << c;
  }
  // The catalogue gives the corners the letter C, yet c is in this list: a key bound to another
  // command, or to none, does not reach the letter choice.
  for (char c : std::string("cCfFmMpPrRuUxXyYzZ1 \\")) {
    const EditorCommand* command = CommandForKey(std::string(1, c));
    EXPECT_TRUE(command == nullptr || command->run != ChooseByLetterCommand) << c;
  }
}

// Each filler leads back to the top left cell of its element: the side one left, the bottom one
// up, the corner both. From (1, 1) a corner would lead to (0, 0), outside the grid, so the filler
// itself is returned.
TEST(ElementChoice, PickFollowsFillersToTheirCell) {
  TrackGrid grid;
  grid.At(5, 5).track = fixture::BIG;
  grid.At(6, 5).track = FILLER_SIDE;
  grid.At(5, 6).track = FILLER_BOTTOM;
  grid.At(6, 6).track = FILLER_CORNER;
  grid.At(1, 1).track = FILLER_CORNER;
  for (Cell c : {Cell{5, 5}, Cell{6, 5}, Cell{5, 6}, Cell{6, 6}}) EXPECT_EQ(PickedElement(grid, c.x, c.y), fixture::BIG);
  EXPECT_EQ(PickedElement(grid, 1, 1), FILLER_CORNER);
}

TEST(ElementChoice, LinkingNeedsTwoRoads) {
  const TileCatalog catalog = LetterCatalog();
  TrackGrid grid;
  grid.At(10, 9).track = 0x04;   // road ending above, south side open
  grid.At(11, 10).track = 0x05;  // road ending to the right, west side open
  // The cell needs open sides north and east, {1, 1, 0, 0}, which is 0x08; the other corner, 0x09,
  // opens east and south.
  EXPECT_EQ(LinkingElement(grid, catalog, 10, 10), std::optional<std::uint8_t>(0x08));
  grid.At(11, 10).track = 0;
  EXPECT_EQ(LinkingElement(grid, catalog, 10, 10), std::nullopt);
  // Both ends on the edge of the grid count as closed.
  TrackGrid edge;
  // The straight below opens north into (1, 1), but it is the only road there, and one road is not
  // enough for a link.
  edge.At(1, 2).track = 0x04;
  EXPECT_EQ(LinkingElement(edge, catalog, 1, 1), std::nullopt);
}

TEST(ElementChoice, PaletteChoiceTransforms) {
  const TileCatalog catalog = fixture::Catalog();
  EditorState editor;
  editor.current_element = fixture::STRAIGHT;
  TransformPaletteChoice(editor, catalog, RegionTransform::RotateClockwise);
  EXPECT_EQ(editor.current_element, fixture::ACROSS);
  // On page 10 the transform applies to the terrain, and the horizontal flip turns 8 into 10.
  editor.palette_page = 10;
  editor.current_terrain = 8;
  TransformPaletteChoice(editor, catalog, RegionTransform::FlipHorizontal);
  EXPECT_EQ(editor.current_terrain, 10);
  editor.current_terrain = 30;  // no record: kept
  TransformPaletteChoice(editor, catalog, RegionTransform::FlipHorizontal);
  EXPECT_EQ(editor.current_terrain, 30);
  // On page 11 the same flip of the same terrain changes nothing.
  editor.palette_page = 11;
  editor.current_terrain = 8;
  TransformPaletteChoice(editor, catalog, RegionTransform::FlipHorizontal);
  EXPECT_EQ(editor.current_terrain, 8);
  EXPECT_EQ(editor.current_element, fixture::ACROSS);
}

}  // namespace
