// Reading the readable tables under assets/ (tab-separated rows under a header
// line, '#' comments) and the opening and exit notation of the element table,
// which is also the notation of the game facts table the tests compare with.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using TableRow = std::map<std::string, std::string>;  // column name -> text

struct Table {
  std::vector<std::string> columns;
  std::vector<TableRow> rows;
};

// Rows keyed by the header's column names; nothing when the file cannot be read
// or a row has another number of fields than the header (error says which).
std::optional<Table> ReadTable(const std::string& path, std::string& error);

// Connection facts of one element, in side order north, east, south, west.
struct SideFacts {
  std::array<std::uint8_t, 4> side_type{};
  std::array<std::uint8_t, 4> side_offset{};
  std::array<std::uint8_t, 4> exit_mask{};
};

// The side_type an edge kind is stored as ("road" 1, "raised" 2, "pipe" 3,
// "highway" 4, "bank-hi-N/E/S/W" 5..8), or 0 for an unknown kind.
std::uint8_t EdgeSideType(const std::string& edge);

// "N:road S:raised+1" (or "-") into side_type and side_offset.
bool ParseOpenings(const std::string& text, SideFacts& facts, std::string& error);
// "N>S S>NW" (or "-") into exit_mask.
bool ParseExits(const std::string& text, SideFacts& facts, std::string& error);

// Index of a compass letter N, E, S, W; -1 for anything else.
int SideIndex(char letter);
