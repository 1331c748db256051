// Builds the data files of the home directory from the readable sources under
// assets/:  catalog_tool xlation|terrains|handicap|config SOURCE OUTPUT
//   xlation   SOURCE = assets/tiles/     -> xlation.dat (the tile catalog)
//   terrains  SOURCE = presets text file -> terrains.dat
//   handicap  SOURCE = cars table        -> handicap.cfg
//   config    SOURCE = home directory    -> plyme.cfg (the default settings)
// Every inconsistency in a source stops the build with a message, so a bad
// table never reaches the program.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "files/configuration.h"
#include "model/tile_catalog.h"
#include "platform/fs.h"
#include "tile_table.h"

namespace {

// The outputs are written atomically at the very end, so stopping here
// leaves no half-written file behind.
[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "catalog_tool: %s\n", message.c_str());
  std::exit(1);
}

// Exactly two characters are required, so "5" is refused and "05" is read as 5. The test of end
// refuses text in which only the first character is a digit, such as "1G". Fail does not return,
// so callers get a value in 0..255.
int ParseHexByte(const std::string& text, const std::string& what) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 16);
  if (text.size() != 2 || *end != 0 || value < 0 || value > 255) Fail(what + ": not a hex byte: '" + text + "'");
  return static_cast<int>(value);
}

// Both bounds are inclusive. The empty text needs its own test: strtol returns 0 for it and leaves
// end on the terminator, so it would pass as a valid 0. A number too long for a long is clamped by
// strtol to the end of that type, which lies outside the small ranges asked for here.
int ParseNumber(const std::string& text, int low, int high, const std::string& what) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != 0 || value < low || value > high) Fail(what + ": bad number '" + text + "'");
  return static_cast<int>(value);
}

// ParseCell keeps both numbers in 0..255, so the casts to one byte made by its callers lose
// nothing.
struct CellRef {
  int column = 0, row = 0;
};

// The split is at the first comma, so "12,3" gives column 12 and row 3. A second comma ends up in
// the row text, where ParseNumber refuses it.
CellRef ParseCell(const std::string& text, const std::string& what) {
  std::size_t comma = text.find(',');
  if (comma == std::string::npos) Fail(what + ": not a cell 'column,row': '" + text + "'");
  return {ParseNumber(text.substr(0, comma), 0, 255, what), ParseNumber(text.substr(comma + 1), 0, 255, what)};
}

Table LoadTable(const std::string& path) {
  std::string error;
  std::optional<Table> table = ReadTable(path, error);
  // Fail ends the program, so the optional is dereferenced only when it holds a table.
  if (!table) Fail(error);
  return *table;
}

// The result refers to the text inside the row and is valid only as long as that row is. A missing
// column stops the build, but an empty cell is returned as it is and left to the caller to judge.
const std::string& Field(const TableRow& row, const std::string& column) {
  auto it = row.find(column);
  if (it == row.end()) Fail("missing column " + column);
  return it->second;
}

// Each row is stored under its own code, so the rows may come in any order.
void ReadElements(const std::string& path, TileCatalog& catalog) {
  Table table = LoadTable(path);
  std::set<int> seen;
  std::set<std::string> names;
  for (const TableRow& row : table.rows) {
    int code = ParseHexByte(Field(row, "code"), path);
    std::string what = path + " code " + Field(row, "code");
    // Refusing repeats here is half of the completeness test. Codes are limited to 00..FF, so once
    // the count after the loop matches, each code has had exactly one row.
    if (!seen.insert(code).second) Fail(what + ": repeated");
    TileInfo& t = catalog.tiles[code];
    t.width = static_cast<std::uint8_t>(ParseNumber(Field(row, "w"), 1, 2, what));
    t.height = static_cast<std::uint8_t>(ParseNumber(Field(row, "h"), 1, 2, what));
    const std::string& name = Field(row, "name");
    // The length is limited before the copy into the fixed name field. The memcpy below writes the
    // characters without a terminator, so the bytes after them stay as the catalog set them up.
    if (name.empty() || name.size() > 19 || !names.insert(name).second) Fail(what + ": name empty, too long or repeated");
    std::memcpy(t.name, name.data(), name.size());
    SideFacts facts;
    std::string error;
    // Both parsers work on the same facts. The second runs only if the first succeeded, so the
    // error text belongs to the column that failed.
    if (!ParseOpenings(Field(row, "openings"), facts, error) || !ParseExits(Field(row, "exits"), facts, error))
      Fail(what + ": " + error);
    t.side_type = facts.side_type;
    t.side_offset = facts.side_offset;
    t.exit_mask = facts.exit_mask;
    // The results of the four transformations are element codes, written in hex like the code
    // column itself; the numeric columns after them are decimal.
    t.flip_horizontal = static_cast<std::uint8_t>(ParseHexByte(Field(row, "flip_h"), what));
    t.flip_vertical = static_cast<std::uint8_t>(ParseHexByte(Field(row, "flip_v"), what));
    t.rotate_clockwise = static_cast<std::uint8_t>(ParseHexByte(Field(row, "rot_cw"), what));
    t.rotate_counter_clockwise = static_cast<std::uint8_t>(ParseHexByte(Field(row, "rot_ccw"), what));
    t.tokens = static_cast<std::uint8_t>(ParseNumber(Field(row, "tokens"), 0, 255, what));
    t.family = static_cast<std::uint8_t>(ParseNumber(Field(row, "family"), 0, 3, what));
    const std::string& letter = Field(row, "letter");
    // A "-" means that the piece has no letter, and the shortcut then keeps its initial value. The
    // cast to unsigned char is needed because isalpha is undefined for negative char values.
    if (letter != "-") {
      if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) Fail(what + ": bad letter");
      t.shortcut = static_cast<std::uint8_t>(letter[0]);
    }
    CellRef sprite = ParseCell(Field(row, "sprite"), what);
    t.sprite_column = static_cast<std::uint8_t>(sprite.column);
    t.sprite_row = static_cast<std::uint8_t>(sprite.row);
    const std::string& debug = Field(row, "debug");
    // Only a piece of one cell may leave this out with "-". A piece of 2 by 1 cells has a product
    // of 2 and stops the build without a picture.
    if (debug != "-") {
      CellRef cell = ParseCell(debug, what);
      t.debug_sprite_column = static_cast<std::uint8_t>(cell.column);
      t.debug_sprite_row = static_cast<std::uint8_t>(cell.row);
    } else if (t.width * t.height > 1) {
      Fail(what + ": a two-cell piece needs a debug picture");
    }
  }
  if (seen.size() != ELEMENT_CODES) Fail(path + ": needs one row for each code 00..FF");
}

void ReadTerrains(const std::string& path, TileCatalog& catalog) {
  Table table = LoadTable(path);
  std::set<int> seen;
  for (const TableRow& row : table.rows) {
    int code = ParseNumber(Field(row, "code"), 0, TERRAIN_CODES - 1, path);
    std::string what = path + " terrain " + Field(row, "code");
    // As with the elements, no repeats here plus the right count after the loop mean that each
    // terrain has exactly one row.
    if (!seen.insert(code).second) Fail(what + ": repeated");
    TerrainInfo& t = catalog.terrains[code];
    t.flip_horizontal = static_cast<std::uint8_t>(ParseNumber(Field(row, "flip_h"), 0, 18, what));
    t.flip_vertical = static_cast<std::uint8_t>(ParseNumber(Field(row, "flip_v"), 0, 18, what));
    t.rotate_clockwise = static_cast<std::uint8_t>(ParseNumber(Field(row, "rot_cw"), 0, 18, what));
    t.rotate_counter_clockwise = static_cast<std::uint8_t>(ParseNumber(Field(row, "rot_ccw"), 0, 18, what));
    CellRef cell = ParseCell(Field(row, "cell"), what);
    // The source gives cells of the whole sheet, while the catalog stores them shifted by 2
    // columns and 1 row. The cell "3,14" is stored as column 1, row 13. The terrain loop of
    // CheckPaletteAgainstSprites undoes the same shift, so the two must change together.
    if (cell.column < 2 || cell.column > 5 || cell.row < 12 || cell.row > 17)
      Fail(what + ": the picture must lie in the terrain page, columns 2..5");
    t.sprite_column = static_cast<std::uint8_t>(cell.column - 2);
    t.sprite_row = static_cast<std::uint8_t>(cell.row - 1);
  }
  if (seen.size() != TERRAIN_CODES) Fail(path + ": needs one row for each terrain 0..18");
}

// Twelve "page" blocks of six rows of six codes; ".." is an empty slot.
void ReadPalette(const std::string& path, TileCatalog& catalog) {
  std::ifstream in(path);
  if (!in) Fail(path + ": cannot be read");
  // A page of -1 means that no page line has been read yet; row counts the slot rows already
  // stored for the current page.
  int page = -1, row = 0;
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the carriage return of a CRLF file on the line, where it would make an empty
    // line look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "page") {
      // A page is checked for completeness when the next one begins. The last page has no
      // successor, so the test after the loop covers it.
      if (page >= 0 && row != PALETTE_SIDE) Fail(path + ": page " + std::to_string(page) + " needs six rows");
      words >> page;
      if (page < 0 || page >= PALETTE_PAGES) Fail(path + ": bad page number");
      row = 0;
      continue;
    }
    // This also guards the array: without it, a seventh row or a row before the first page line
    // would be stored outside the palette.
    if (page < 0 || row >= PALETTE_SIDE) Fail(path + ": slot row outside a page: " + line);
    for (int column = 0; column < PALETTE_SIDE; ++column) {
      // The first slot is already in word, read when the line was tested for "page", so only the
      // later columns read another one.
      if (column > 0) words >> word;
      if (word.empty()) Fail(path + ": a row needs six slots: " + line);
      catalog.palette[page][row][column] = word == ".." ? 0 : static_cast<std::uint8_t>(ParseHexByte(word, path));
      // A read at the end of the line leaves word unchanged. Clearing it first makes a row of five
      // slots fail the empty test at the sixth instead of repeating the fifth.
      word.clear();
    }
    ++row;
  }
  if (page != PALETTE_PAGES - 1 || row != PALETTE_SIDE) Fail(path + ": needs twelve complete pages");
}

// Every element page slot shows the part of the piece whose sprite lies there,
// and a piece fills exactly its footprint; every terrain sits where its picture is.
void CheckPaletteAgainstSprites(const TileCatalog& catalog) {
  // The first ten pages mirror the sheet, five pages side by side in two rows, each 6 by 6 cells.
  // Page 7 therefore begins at sheet column 12, row 6.
  for (int page = 0; page < 10; ++page) {
    int base_column = 6 * (page % 5), base_row = 6 * (page / 5);
    for (int row = 0; row < PALETTE_SIDE; ++row)
      for (int column = 0; column < PALETTE_SIDE; ++column) {
        int code = catalog.PaletteCode(page, column, row);
        if (code == 0) continue;
        const TileInfo& t = catalog.tiles[code];
        // The offset of the slot from the piece's first cell must lie inside its footprint. For a
        // piece two cells wide with its sprite at column 13, row 6, slot column 2 of page 7 gives
        // 12 + 2 - 13 = 1 and passes; slot column 3 gives 2 and fails.
        int dx = base_column + column - t.sprite_column, dy = base_row + row - t.sprite_row;
        if (dx < 0 || dy < 0 || dx >= t.width || dy >= t.height)
          Fail("palette page " + std::to_string(page) + ": code " + std::to_string(code) + " is not where its sprite is");
      }
  }
  // The loop above finds slots with a wrong code; this one finds pieces that lack a slot. Code 0
  // is left out because it marks an empty slot.
  for (int code = 1; code < ELEMENT_CODES; ++code) {
    const TileInfo& t = catalog.tiles[code];
    if (t.sprite_row >= 12 || t.sprite_column >= 30) continue;  // a reserved cell: on no page
    // This reverses the page layout: a sprite at column 13, row 6 gives 13 / 6 + 5 * (6 / 6) = 7,
    // and its slot on that page is column 1, row 0.
    int page = t.sprite_column / 6 + 5 * (t.sprite_row / 6);
    for (int dy = 0; dy < t.height; ++dy)
      for (int dx = 0; dx < t.width; ++dx) {
        int column = t.sprite_column % 6 + dx, row = t.sprite_row % 6 + dy;
        // The bounds are tested before the lookup, so a piece reaching over the edge of its page
        // is reported without asking for a slot that does not exist.
        if (column >= PALETTE_SIDE || row >= PALETTE_SIDE || catalog.PaletteCode(page, column, row) != code)
          Fail("code " + std::to_string(code) + " does not fill its slots on palette page " + std::to_string(page));
      }
  }
  for (int code = 0; code < TERRAIN_CODES; ++code) {
    const TerrainInfo& t = catalog.terrains[code];
    // The terrain stored as column 1, row 13 is looked up in slot column 3, row 13 + 1 - 12 = 2 of
    // page 10.
    if (catalog.PaletteCode(10, t.sprite_column + 2, t.sprite_row + 1 - 12) != code)
      Fail("terrain " + std::to_string(code) + " is not in the terrain page slot of its picture");
  }
}

void Write(const std::string& path, const Bytes& data) {
  if (!WriteFileAtomic(path, data)) Fail(path + ": cannot be written");
}

void WriteText(const std::string& path, const std::string& text) {
  if (!WriteFileAtomic(path, text)) Fail(path + ": cannot be written");
}

void BuildCatalog(const std::string& tiles, const std::string& output) {
  TileCatalog catalog;
  ReadElements(tiles + "elements.tsv", catalog);
  ReadTerrains(tiles + "terrains.tsv", catalog);
  ReadPalette(tiles + "palette.txt", catalog);
  // The check compares the palette with both the elements and the terrains, so it can run only
  // after all three have been read.
  CheckPaletteAgainstSprites(catalog);
  Write(output, SerializeTileCatalog(catalog));
}

// A cell character of the preset maps and its terrain code.
int TerrainOfMapCharacter(char c) {
  // The position in this string is the terrain code: "." is 0, "#" is 6 and "D" is 18. Reordering
  // it would change the meaning of every map. The test for a zero character is needed because
  // strchr also finds the terminator, which would give 19.
  static const char CODES[] = ".~LJ7F#v>^<abcdABCD";
  const char* at = std::strchr(CODES, c);
  return c != 0 && at ? static_cast<int>(at - CODES) : -1;
}

// The low byte goes first, so 900 (0x0384) is written as 84 03.
void PutWord(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Runs of two or more equal cells become (0x80 + length, code).
Bytes EncodeTerrain(const std::vector<int>& cells) {
  // A run stops at 127 because 0x80 + 127 is the largest value of a byte. A map of 900 equal cells
  // becomes seven runs of 127 and one of 11, 16 bytes in all. A single cell is written as its bare
  // code, at most 18, and so cannot be mistaken for a run length.
  Bytes data;
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t run = 1;
    while (i + run < cells.size() && cells[i + run] == cells[i] && run < 127) ++run;
    if (run == 1) {
      data.push_back(static_cast<std::uint8_t>(cells[i]));
    } else {
      data.push_back(static_cast<std::uint8_t>(0x80 + run));
      data.push_back(static_cast<std::uint8_t>(cells[i]));
    }
    i += run;
  }
  return data;
}

// "preset NAME" lines, each followed by 30 map rows of 30 cell characters;
// comments start with ";" (a map row may start with "#", the plateau).
void BuildTerrainPresets(const std::string& source, const std::string& output) {
  std::ifstream in(source);
  if (!in) Fail(source + ": cannot be read");
  std::vector<std::pair<std::string, std::vector<int>>> presets;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = source + ":" + std::to_string(line_number);
    if (line.empty() || line[0] == ';') continue;
    if (line.compare(0, 7, "preset ") == 0) {
      presets.push_back({line.substr(7), {}});
      continue;
    }
    if (presets.empty()) Fail(where + ": map row before the first preset");
    // The reference is taken afresh for each map row, because adding a preset may move the earlier
    // ones in memory.
    std::vector<int>& cells = presets.back().second;
    // With 900 cells present the map is full, so a 31st row is refused here. A map with too few
    // rows is noticed only when it is written out.
    if (line.size() != 30 || cells.size() >= 900) Fail(where + ": a map has 30 rows of 30 cells");
    for (char c : line) {
      int code = TerrainOfMapCharacter(c);
      if (code < 0) Fail(where + ": unknown map character '" + std::string(1, c) + "'");
      cells.push_back(code);
    }
  }
  Bytes out = {'T', 'E', 'R', 'R'};
  PutWord(out, static_cast<int>(presets.size()));
  // The table of record positions is reserved now and filled in as each record's place becomes
  // known. After it, each record holds the name length, the name, the data length and the packed
  // map.
  std::size_t positions = out.size();
  out.resize(out.size() + 2 * presets.size());
  for (std::size_t i = 0; i < presets.size(); ++i) {
    const auto& [name, cells] = presets[i];
    if (cells.size() != 900 || name.empty()) Fail(source + ": preset '" + name + "' needs a name and 30 full rows");
    // Positions count from 1. With two presets the header takes 4 + 2 + 4 = 10 bytes, so the first
    // record has position 11.
    int position = static_cast<int>(out.size()) + 1;
    out[positions + 2 * i] = static_cast<std::uint8_t>(position & 0xFF);
    out[positions + 2 * i + 1] = static_cast<std::uint8_t>(position >> 8);
    PutWord(out, static_cast<int>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    Bytes data = EncodeTerrain(cells);
    PutWord(out, static_cast<int>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
  }
  // No position exceeds the final size, so this one test covers them all, and it comes before
  // anything is written.
  if (out.size() > 32767) Fail(output + ": too large for 16-bit record positions");
  Write(output, out);
}

void BuildHandicap(const std::string& source, const std::string& output) {
  Table table = LoadTable(source);
  std::string text = "; Lap-time factors of the game's cars, relative to the Porsche March Indy\r\n";
  for (const TableRow& row : table.rows) {
    // Rows keep the order of the table, and the car and factor columns are copied as text.
    const std::string& code = Field(row, "code");
    if (code.size() != 4) Fail(source + ": car codes have four characters");
    text += code + ";" + Field(row, "car") + ";" + Field(row, "factor") + "\r\n";
  }
  WriteText(output, text);
}

// The file the Settings dialog would write for the defaults.  The track path
// is left empty, which means the program's own directory, so a copied home
// directory keeps working.
void BuildConfiguration(const std::string& output) { WriteText(output, ConfigurationText(Settings{}, "")); }

}  // namespace

int main(int argc, char** argv) {
  // The config mode does not use its source, but the argument must still be given to make up the
  // count. Wrong usage returns 2, while Fail exits with 1.
  if (argc != 4) {
    std::fprintf(stderr, "usage: catalog_tool xlation|terrains|handicap SOURCE OUTPUT, or catalog_tool config - OUTPUT\n");
    return 2;
  }
  std::string mode = argv[1], source = argv[2], output = argv[3];
  if (mode == "xlation") BuildCatalog(WithTrailingSeparator(source), output);
  else if (mode == "terrains") BuildTerrainPresets(source, output);
  else if (mode == "handicap") BuildHandicap(source, output);
  else if (mode == "config") BuildConfiguration(output);
  else Fail("unknown mode " + mode);
  return 0;
}
