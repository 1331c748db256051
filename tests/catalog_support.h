// The built tile catalog and the game facts table, shared by the catalog tests.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "test_support.h"
#include "tile_table.h"

// The catalog the build wrote into the home directory.
inline const TileCatalog& BuiltCatalog() {
  static const TileCatalog catalog = LoadTileCatalog(BuiltHomeDirectory());
  return catalog;
}

// Rows of ../shared/reference/elements.tsv by code; empty when it is absent.
inline const std::map<int, TableRow>& ReferenceElements() {
  static const std::map<int, TableRow> rows = [] {
    std::map<int, TableRow> result;
    std::string error;
    std::optional<Table> table = ReadTable(std::string(PLYME_SHARED_DIR) + "reference/elements.tsv", error);
    if (table)
      for (const TableRow& row : table->rows) result[std::stoi(row.at("code"), nullptr, 16)] = row;
    return result;
  }();
  return rows;
}

#define REQUIRE_REFERENCE()                                                                  \
  do {                                                                                       \
    if (ReferenceElements().empty()) GTEST_SKIP() << "../shared/reference is absent";       \
  } while (0)

inline bool IsGameElement(int code) { return ReferenceElements().count(code) > 0; }

// Rows of the catalog's own source table, assets/tiles/elements.tsv, by code.
inline const std::map<int, TableRow>& SourceElements() {
  static const std::map<int, TableRow> rows = [] {
    std::map<int, TableRow> result;
    std::string error;
    std::optional<Table> table = ReadTable(std::string(PLYME_SOURCE_DIR) + "assets/tiles/elements.tsv", error);
    if (table)
      for (const TableRow& row : table->rows) result[std::stoi(row.at("code"), nullptr, 16)] = row;
    return result;
  }();
  return rows;
}

// A piece of the game that the palette offers: everything but the empty
// code, the two ghosts, the fillers and the codes that are no piece.
inline bool IsPaletteElement(int code) {
  auto it = SourceElements().find(code);
  if (it == SourceElements().end()) return false;
  const std::string& kind = it->second.at("kind");
  return kind != "none" && kind != "blank" && kind != "playerGhost" && kind != "opponentGhost" &&
         kind.compare(0, 6, "filler") != 0;
}
