/*
 * Turns the tab-separated element table into an array of piece facts indexed by element code.
 * LoadPieceShapes reads the whole file and hands its text to ParsePieceShapes, which takes the
 * first usable line as the header, finds its columns by name and then fills one entry per accepted
 * row. Words in the cells go through small lookup functions that fall back to a neutral value, so
 * an unfamiliar word never stops the load. No state is kept between calls.
 */
#include "render3d/piece_shapes.h"

#include <cctype>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/fs.h"

namespace {

// Names must match the table's spelling exactly, case included. Several names may share a kind:
// both ghosts become Ghost, and the three filler quarters become Filler.
const std::pair<const char*, PieceKind> KIND_NAMES[] = {
    {"blank", PieceKind::Blank},
    {"playerGhost", PieceKind::Ghost},
    {"opponentGhost", PieceKind::Ghost},
    {"fillerQ4", PieceKind::Filler},
    {"fillerQ3", PieceKind::Filler},
    {"fillerQ1", PieceKind::Filler},
    {"startFinish", PieceKind::StartFinish},
    {"road", PieceKind::Road},
    {"sharpCorner", PieceKind::SharpCorner},
    {"largeCorner", PieceKind::LargeCorner},
    {"elevatedRoad", PieceKind::ElevatedRoad},
    {"elevatedRamp", PieceKind::ElevatedRamp},
    {"bankedTransition", PieceKind::BankedTransition},
    {"bankedRoad", PieceKind::BankedRoad},
    {"bankedCorner", PieceKind::BankedCorner},
    {"bridgeRamp", PieceKind::BridgeRamp},
    {"chicane", PieceKind::Chicane},
    {"looping", PieceKind::Looping},
    {"tunnel", PieceKind::Tunnel},
    {"pipe", PieceKind::Pipe},
    {"pipeTransition", PieceKind::PipeTransition},
    {"crossroad", PieceKind::Crossroad},
    {"sharpSplit", PieceKind::SharpSplit},
    {"pipeObstacle", PieceKind::PipeObstacle},
    {"corkLeftRight", PieceKind::Corkscrew},
    {"largeSplit", PieceKind::LargeSplit},
    {"solidRamp", PieceKind::SolidRamp},
    {"solidRoad", PieceKind::SolidRoad},
    {"spanOverRoad", PieceKind::SpanOverRoad},
    {"elevatedSpan", PieceKind::ElevatedSpan},
    {"elevatedCorner", PieceKind::ElevatedCorner},
    {"highway", PieceKind::Highway},
    {"highwayTransition", PieceKind::HighwayTransition},
    {"slalomRoad", PieceKind::Slalom},
    {"corkUpDown", PieceKind::CorkUpDown},
    {"palm", PieceKind::Palm},
    {"cactus", PieceKind::Cactus},
    {"pine", PieceKind::Pine},
    {"tennisCourt", PieceKind::TennisCourt},
    {"gasStation", PieceKind::GasStation},
    {"barn", PieceKind::Barn},
    {"officeBuilding", PieceKind::OfficeBuilding},
    {"windmill", PieceKind::Windmill},
    {"ship", PieceKind::Ship},
    {"joe's", PieceKind::Diner},
};

// Starting with one empty field means n tabs yield n + 1 fields, so "a\t\tb" gives "a", "" and "b"
// and later columns keep their places. Carriage returns are dropped, otherwise the last column of
// a CRLF file would match no name.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

// The -1 for an absent column lets the caller tell required columns from optional ones.
int ColumnOf(const std::vector<std::string>& header, const char* name) {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return static_cast<int>(i);
  return -1;
}

Surface SurfaceNamed(const std::string& name) {
  if (name == "paved") return Surface::Paved;
  if (name == "dirt") return Surface::Dirt;
  if (name == "icy") return Surface::Icy;
  return Surface::None;
}

// The -1 is also the default of PieceShape::dir, so an unknown side reads the same as an absent
// column.
int SideNamed(const std::string& name) {
  if (name == "N") return NORTH;
  if (name == "E") return EAST;
  if (name == "S") return SOUTH;
  if (name == "W") return WEST;
  return -1;
}

}  // namespace

PieceKind PieceKindNamed(const std::string& name) {
  for (const auto& [text, kind] : KIND_NAMES)
    if (name == text) return kind;
  return PieceKind::Unknown;
}

PieceShapes ParsePieceShapes(const std::string& text) {
  PieceShapes shapes{};
  std::istringstream in(text);
  std::vector<std::string> header;
  int code_column = -1, kind_column = -1, surface_column = -1, hand_column = -1, dir_column = -1;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = SplitTabs(line);
    if (header.empty()) {
      header = fields;
      code_column = ColumnOf(header, "code");
      kind_column = ColumnOf(header, "kind");
      surface_column = ColumnOf(header, "surface");
      hand_column = ColumnOf(header, "hand");
      dir_column = ColumnOf(header, "dir");
      // Without a code there is no index and without a kind no fact, so the table is given up and
      // all codes stay Unknown.
      if (code_column < 0 || kind_column < 0) return shapes;
      continue;
    }
    // Equal lengths also make the column indices found in the header valid for this row.
    if (fields.size() != header.size()) continue;
    const std::string& code_text = fields[code_column];
    // Exactly two hex digits keep std::stoi from throwing and the index within 0 to 255: "1f"
    // gives 31. The casts are needed because isxdigit is undefined for negative char values.
    if (code_text.size() != 2 || !std::isxdigit(static_cast<unsigned char>(code_text[0])) ||
        !std::isxdigit(static_cast<unsigned char>(code_text[1])))
      continue;
    PieceShape& shape = shapes[std::stoi(code_text, nullptr, 16)];
    shape.kind = PieceKindNamed(fields[kind_column]);
    if (surface_column >= 0) shape.surface = SurfaceNamed(fields[surface_column]);
    // A cell that is not a single character leaves the hand as it was.
    if (hand_column >= 0 && fields[hand_column].size() == 1) shape.hand = fields[hand_column][0];
    if (dir_column >= 0) shape.dir = SideNamed(fields[dir_column]);
  }
  return shapes;
}

PieceShapes LoadPieceShapes(const std::string& home_directory) {
  const std::optional<Bytes> data = ReadWholeFile(DataFilePath(home_directory, "elements.tsv"));
  if (!data) return PieceShapes{};
  return ParsePieceShapes(std::string(data->begin(), data->end()));
}
