// The built catalog against the game's facts: footprint, open sides and their
// kinds, offsets and exits of every code.
#include "catalog_support.h"

TEST(CatalogReference, EveryCodeAgreesWithTheGameFacts) {
  REQUIRE_REFERENCE();
  const TileCatalog& catalog = BuiltCatalog();
  for (int code = 0; code < ELEMENT_CODES; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const TileInfo& t = catalog.tiles[code];
    auto it = ReferenceElements().find(code);
    // A code without a row in the reference must still be harmless in the catalog. The continue
    // also keeps the end iterator from being dereferenced below.
    if (it == ReferenceElements().end()) {
      // No game piece: one closed cell.
      EXPECT_EQ(t.width, 1);
      EXPECT_EQ(t.height, 1);
      EXPECT_EQ(t.side_type, (std::array<std::uint8_t, 4>{}));
      EXPECT_EQ(t.exit_mask, (std::array<std::uint8_t, 4>{}));
      continue;
    }
    const TableRow& row = it->second;
    // Both parsers fill the same SideFacts, openings first. It is new for each code, so no sides
    // carry over from the previous row.
    SideFacts facts;
    std::string error;
    ASSERT_TRUE(ParseOpenings(row.at("openings"), facts, error)) << error;
    ASSERT_TRUE(ParseExits(row.at("exits"), facts, error)) << error;
    EXPECT_EQ(t.width, std::stoi(row.at("w")));
    EXPECT_EQ(t.height, std::stoi(row.at("h")));
    EXPECT_EQ(t.side_type, facts.side_type);
    EXPECT_EQ(t.side_offset, facts.side_offset);
    EXPECT_EQ(t.exit_mask, facts.exit_mask);
  }
}

TEST(CatalogReference, NotationReadsSidesKindsAndOffsets) {
  SideFacts facts;
  std::string error;
  ASSERT_TRUE(ParseOpenings("N:raised+1 E:bank-hi-S W:highway", facts, error));
  ASSERT_TRUE(ParseExits("N>ES E>N", facts, error));
  // The arrays run north, east, south, west, and a side that is not named stays 0, as south does
  // here.
  EXPECT_EQ(facts.side_type, (std::array<std::uint8_t, 4>{2, 7, 0, 4}));
  EXPECT_EQ(facts.side_offset, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
  // Each exit sets bit 1 << side in the mask of the entry side: "N>ES" gives 2 | 4 for north,
  // "E>N" gives 1 for east.
  EXPECT_EQ(facts.exit_mask, (std::array<std::uint8_t, 4>{2 | 4, 1, 0, 0}));
  // In turn: an unknown kind, an unknown side, a side named twice and a missing colon.
  for (const char* bad : {"N:gravel", "X:road", "N:road N:road", "Nroad"}) {
    SideFacts f;
    EXPECT_FALSE(ParseOpenings(bad, f, error)) << bad;
  }
  SideFacts f;
  EXPECT_FALSE(ParseExits("N>Q", f, error));
}
