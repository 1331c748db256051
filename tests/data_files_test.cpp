// The data files the build writes into the home directory besides the sheet
// and the font: sizes, formats and the validity of their content.
#include <fstream>
#include <set>
#include <sstream>

#include "edit/terrain_presets.h"
#include "files/configuration.h"
#include "test_support.h"
#include "tile_table.h"

namespace {

// Heights of the NW, NE, SW, SE corners of each standard terrain.
const int CORNER_HEIGHTS[19][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                   {0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 0, 0}, {1, 0, 1, 0}, {0, 0, 1, 1},
                                   {0, 1, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 0, 0},
                                   {1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}};
// Column numbers of a CORNER_HEIGHTS row; their order must stay the order in which the rows list
// the corners.
enum { NW, NE, SW, SE };

// Gives an empty string when the file cannot be read, so a missing file shows up in the callers as
// having no lines.
std::string ReadText(const std::string& path) {
  std::optional<Bytes> data = ReadWholeFile(path);
  return data ? std::string(data->begin(), data->end()) : "";
}

// Splits the text at each CR LF. Empty lines are kept, since the expected configuration counts
// them. Text after the last CR LF is not returned but fails the check below, because start then
// stops short of the end. An empty text passes and gives no lines.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
  return lines;
}

}  // namespace

TEST(DataFiles, TileCatalogHasItsExactSize) {
  EXPECT_EQ(FileLength(BuiltHomeDirectory() + "xlation.dat"), 18032);
}

TEST(DataFiles, TerrainPresetsAreValidTerrains) {
  std::vector<TerrainPreset> presets = LoadTerrainPresets(BuiltHomeDirectory());
  std::set<std::string> names;
  for (const TerrainPreset& preset : presets) {
    SCOPED_TRACE(preset.name);
    EXPECT_TRUE(names.insert(preset.name).second);
    TrackGrid grid;
    // A piece of road on the map shows that applying a preset changes terrain only.
    grid.At(3, 3).track = 0x04;
    ApplyTerrainPreset(preset.data, grid);
    EXPECT_EQ(grid.At(3, 3).track, 0x04) << "elements stay";
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x) {
        int t = grid.At(x, y).terrain;
        ASSERT_LE(t, 18) << x << "," << y;
        if (x < GRID_SIZE) {
          int e = grid.At(x + 1, y).terrain;
          // The two corners on the shared border must be equally high on both sides. Terrain 7
          // (1,1,0,0) may have terrain 11 (1,0,0,0) to its east: NE 1 meets NW 1 and SE 0 meets SW
          // 0. Codes 0 to 5 are all flat here, so grass beside water passes whatever the shape of
          // the shore.
          EXPECT_TRUE(CORNER_HEIGHTS[t][NE] == CORNER_HEIGHTS[e][NW] && CORNER_HEIGHTS[t][SE] == CORNER_HEIGHTS[e][SW])
              << "mountain border mismatch at " << x + 1 << "," << y;
        }
        if (y < GRID_SIZE) {
          int s = grid.At(x, y + 1).terrain;
          // The same for the border to the south. As each cell looks only east and south, every
          // inner border is compared once.
          EXPECT_TRUE(CORNER_HEIGHTS[t][SW] == CORNER_HEIGHTS[s][NW] && CORNER_HEIGHTS[t][SE] == CORNER_HEIGHTS[s][NE])
              << "mountain border mismatch at " << x << "," << y + 1;
        }
      }
  }
  for (const char* wanted : {"Plain grass", "Lake", "Islands", "River valley", "Mountain range", "Coast",
                             "Plateau circuit", "Archipelago"})
    EXPECT_TRUE(names.count(wanted)) << wanted;
}

TEST(DataFiles, PresetsDecodeRunsAndSinglesAndStopAtTheLastCell) {
  TrackGrid grid;
  // A byte with the top bit set starts a run whose length is the low seven bits: 0x85 0x06 is five
  // cells of terrain 6. The 895 single zeros added next fill the rest of the 900 cells, row by
  // row.
  Bytes plateau_run = {0x85, 0x06};
  plateau_run.resize(2 + 895, 0x00);
  ApplyTerrainPreset(plateau_run, grid);
  for (int x = 1; x <= 6; ++x) EXPECT_EQ(grid.At(x, 1).terrain, x <= 5 ? 6 : 0);
  EXPECT_EQ(grid.At(30, 30).terrain, 0);

  Bytes water;
  // Seven runs cover 889 cells, so the eighth has to stop after 11 of its 127.
  for (int i = 0; i < 8; ++i) water.insert(water.end(), {0xFF, 0x01});  // 8 runs of 127 pass 900
  water.push_back(0x06);                                                // ignored
  ApplyTerrainPreset(water, grid);
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) ASSERT_EQ(grid.At(x, y).terrain, 1);

  // The grid still holds water from the step before, so the zeros below prove that cells without
  // data are overwritten with terrain 0, both inside the run and after it.
  ApplyTerrainPreset({0x83}, grid);  // a run without its value, then nothing
  EXPECT_EQ(grid.At(1, 1).terrain, 0);
  EXPECT_EQ(grid.At(4, 1).terrain, 0);
  // The value byte of the empty run is still consumed, so the 9 and not the 6 lands in the first
  // cell.
  ApplyTerrainPreset({0x80, 0x06, 0x09}, grid);  // a run of length 0 writes nothing
  EXPECT_EQ(grid.At(1, 1).terrain, 9);
}

TEST(DataFiles, DamagedPresetFilesGiveWhatTheyHold) {
  // Two presets announced, the second record pointing far past the end.
  Bytes file = {0, 0, 0, 0, 2, 0, 11, 0, 0x70, 0x00, 3, 0, 'S', 'e', 'a', 4, 0, 0xFF, 0x01};
  // The count and offsets are stored low byte first. Offset 11 counts from 1: the eleventh byte is
  // the name length 3. Offset 0x70 is 112, while the file has 19 bytes.
  std::vector<TerrainPreset> presets = ParseTerrainPresets(file);
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0].name, "Sea");
  EXPECT_EQ(presets[0].data, (Bytes{0xFF, 0x01}));  // the data length 4 runs past the end
  // An unreadable record keeps its place as an empty preset, so the list still has the announced
  // length.
  EXPECT_TRUE(presets[1].name.empty());
  EXPECT_TRUE(presets[1].data.empty());
  EXPECT_TRUE(ParseTerrainPresets({}).empty());
  // The count is read as signed: 0xFFFF is -1 and gives no presets, rather than as many as the
  // maximum allows.
  Bytes negative = {0, 0, 0, 0, 0xFF, 0xFF};
  EXPECT_TRUE(ParseTerrainPresets(negative).empty());
  Bytes many = {0, 0, 0, 0, 0xF4, 0x01};  // 500 announced, nothing behind
  EXPECT_EQ(ParseTerrainPresets(many).size(), static_cast<std::size_t>(MAX_TERRAIN_PRESETS));
  EXPECT_TRUE(LoadTerrainPresets("/nonexistent/").empty());
}

TEST(DataFiles, CarListNamesEveryCarOfTheGameWithItsFactor) {
  std::vector<std::string> lines = CrLfLines(ReadText(BuiltHomeDirectory() + "handicap.cfg"));
  std::set<std::string> codes;
  // Stays false when the list has no PMIN line, so the later check covers a missing reference car
  // too.
  bool reference_is_one = false;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == ';') continue;
    ASSERT_GE(line.size(), 7u);
    ASSERT_EQ(line[4], ';') << line;
    std::size_t last = line.rfind(';');
    // The last separator must be a second one, with at least one character between it and the one
    // after the code; the factor follows it.
    ASSERT_GT(last, 5u) << line;
    float factor = std::stof(line.substr(last + 1));
    EXPECT_TRUE(factor >= 0.005f && factor <= 5.0f) << line;
    codes.insert(line.substr(0, 4));
    if (line.substr(0, 4) == "PMIN") reference_is_one = factor == 1.0f;
    else EXPECT_GT(factor, 1.0f) << "the Indy is the fastest car: " << line;
  }
  EXPECT_TRUE(reference_is_one);
  // A set drops repeated codes, so this counts distinct cars.
  EXPECT_EQ(codes.size(), 11u);
  std::string error;
  std::optional<Table> cars = ReadTable(std::string(PLYME_SHARED_DIR) + "reference/cars.tsv", error);
  // Skipping only here lets the checks above run without the reference table.
  if (!cars) GTEST_SKIP() << "../shared/reference is absent";
  for (const TableRow& car : cars->rows) EXPECT_TRUE(codes.count(car.at("code"))) << car.at("code");
}

TEST(DataFiles, DefaultConfigurationIsWhatTheSettingsDialogWrites) {
  std::vector<std::string> lines = CrLfLines(ReadText(BuiltHomeDirectory() + "plyme.cfg"));
  const std::vector<std::string> expected = {
      "; Plyme configuration file",
      "",
      "; Starting track directory. Plyme home directory by default",
      "tracks=",
      "",
      "; Default author name",
      "author=Anonymous",
      "",
      "; Racer speed calibration quotient",
      "calibration= 7.2955",
      "",
      "; Default format for new tracks",
      "format=plyme",
      "",
      "; Show grid at start time",
      "grid=yes",
      "",
      "; Enable generating track conflicts (superpositions)",
      "superpositions=no",
      "",
      "; Show terrain conflict warnings",
      "warnings=yes",
      "",
      "; Show the game's own verdict on the track below the option icons",
      "gamecheck=yes",
      "",
      "; Image format when saving a track-shot",
      "imageformat=tga",
      "",
      "; Use curl in order to support https",
      "curl=yes",
  };
  // Compares whole lines in order, so blank lines, comments and the space after "calibration="
  // matter too.
  EXPECT_EQ(lines, expected);
}

TEST(DataFiles, ProgramReadsTheDefaultsAndTheCarsBack) {
  Settings settings;
  settings.show_grid = false;  // proves the file is read
  std::string track_directory = "elsewhere/";
  CarList cars;
  ReadConfiguration(BuiltHomeDirectory(), settings, track_directory, cars);
  // The shipped track path is empty: the directory the program started in.
  EXPECT_EQ(track_directory, CurrentDirectory());
  ASSERT_EQ(settings.shortcuts.size(), 1u);
  EXPECT_EQ(settings.shortcuts[0].path, CurrentDirectory());
  EXPECT_EQ(settings.default_author, "Anonymous");
  // An exact comparison, so the number must be read in double precision.
  EXPECT_EQ(settings.calibration, 7.2955);
  EXPECT_EQ(settings.default_format, StorageFormat::OneFile);
  EXPECT_TRUE(settings.show_grid && settings.show_conflicts && settings.use_curl);
  EXPECT_FALSE(settings.allow_conflicts);
  EXPECT_EQ(settings.image_format, "tga");
  ASSERT_EQ(cars.cars.size(), 11u);
  // The reference car is numbered from 1, hence the subtraction.
  EXPECT_EQ(cars.cars[cars.reference_car - 1].car_id, "PMIN");
  EXPECT_EQ(cars.cars[cars.reference_car - 1].factor, 1.0f);
}
