/*
 * Turns tab-separated text into rows, and the compact opening and exit words into per-side
 * numbers. ReadTable splits each line and pairs its fields with the header's names. The two
 * parsers split their text at whitespace, map compass letters through SideIndex and write into the
 * caller's SideFacts. They take a zero entry as not yet set, so the facts must start zeroed, and a
 * failure leaves the words before it stored.
 */
#include "tile_table.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // getline yields nothing after a final tab, so the last empty field is added here: "a\t" gives
  // "a" and "", and the count still matches the header.
  if (!line.empty() && line.back() == '\t') fields.push_back("");
  return fields;
}

std::vector<std::string> SplitSpaces(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

int SideIndex(char letter) {
  switch (letter) {
    case 'N': return 0;
    case 'E': return 1;
    case 'S': return 2;
    case 'W': return 3;
    default: return -1;
  }
}

std::optional<Table> ReadTable(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  Table table;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    // Files with CRLF line ends would otherwise keep the '\r' in their last field or column name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = SplitTabs(line);
    if (table.columns.empty()) {
      table.columns = fields;
      continue;
    }
    if (fields.size() != table.columns.size()) {
      error = path + ":" + std::to_string(line_number) + ": " + std::to_string(fields.size()) + " fields, the header has " +
              std::to_string(table.columns.size());
      return std::nullopt;
    }
    TableRow row;
    for (std::size_t i = 0; i < fields.size(); ++i) row[table.columns[i]] = fields[i];
    table.rows.push_back(std::move(row));
  }
  // A file of only blank lines and comments gives an empty table, not an error.
  return table;
}

std::uint8_t EdgeSideType(const std::string& edge) {
  if (edge == "road") return 1;
  if (edge == "raised") return 2;
  if (edge == "pipe") return 3;
  if (edge == "highway") return 4;
  // Eight characters of prefix and one side letter: "bank-hi-S" gives 5 + 2 = 7.
  if (edge.size() == 9 && edge.compare(0, 8, "bank-hi-") == 0) {
    int side = SideIndex(edge[8]);
    if (side >= 0) return static_cast<std::uint8_t>(5 + side);
  }
  return 0;
}

bool ParseOpenings(const std::string& text, SideFacts& facts, std::string& error) {
  if (text == "-") return true;
  for (std::string word : SplitSpaces(text)) {
    int side = word.size() > 2 && word[1] == ':' ? SideIndex(word[0]) : -1;
    if (side < 0) {
      error = "bad opening '" + word + "'";
      return false;
    }
    std::string edge = word.substr(2);
    std::uint8_t offset = 0;
    // "raised+1" becomes "raised" with offset 1; the suffix must go before the lookup, which
    // matches whole names.
    if (edge.size() > 2 && edge.compare(edge.size() - 2, 2, "+1") == 0) {
      offset = 1;
      edge.resize(edge.size() - 2);
    }
    std::uint8_t type = EdgeSideType(edge);
    if (type == 0 || facts.side_type[side] != 0) {
      error = "bad or repeated opening '" + word + "'";
      return false;
    }
    facts.side_type[side] = type;
    facts.side_offset[side] = offset;
  }
  return true;
}

bool ParseExits(const std::string& text, SideFacts& facts, std::string& error) {
  if (text == "-") return true;
  for (std::string word : SplitSpaces(text)) {
    int entry = word.size() > 2 && word[1] == '>' ? SideIndex(word[0]) : -1;
    if (entry < 0 || facts.exit_mask[entry] != 0) {
      error = "bad or repeated exit '" + word + "'";
      return false;
    }
    for (std::size_t i = 2; i < word.size(); ++i) {
      int side = SideIndex(word[i]);
      if (side < 0) {
        error = "bad exit '" + word + "'";
        return false;
      }
      // Bit n stands for side n, so "S>NW" sets exit_mask[2] to 1 | 8 = 9.
      facts.exit_mask[entry] |= static_cast<std::uint8_t>(1 << side);
    }
  }
  return true;
}
