/*
 * Draws the two parts of the pane, which are cleared and redrawn separately: the preview above
 * RECENT_Y and the recent names from there down. The map is built in layers, terrain first and
 * then a plain square over each cell that holds a track element, with the text lines below.
 * RecentRowAt repeats the spacing used by DrawRecentTracks, so a change to one must be made in
 * both.
 */
#include "screens/track_preview_pane.h"

#include "edit/terrain_preview.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "ui/dialog_layout.h"
#include "ui/text_encoding.h"

namespace {

constexpr Colour ROAD_COLOUR = 0xFFB4B4B4;
constexpr Colour NAME_COLOUR = 0xFFFFFFFF;
constexpr Colour TEXT_COLOUR = 0xFFA0A0F0;
constexpr int TEXT_CENTRE_X = (PREVIEW_PANE_X1 + PREVIEW_PANE_X2 + 1) / 2;
constexpr int TEXT_Y = PREVIEW_MAP_Y + 30 * PREVIEW_CELL_SIZE + 14;
constexpr std::size_t TEXT_CHARACTERS = 28;
constexpr int TEXT_X1 = PREVIEW_PANE_X1 + 4, TEXT_X2 = PREVIEW_PANE_X2 - 4;
// The "Recent" heading, with up to five names under it.
constexpr int RECENT_Y = 312;
constexpr Colour RECENT_HEADING_COLOUR = 0xFFB4B450;

// A line of the pane in the built-in font, cut to its width.
void DrawLine(int line, const std::string& utf8, Colour colour, bool keep_bytes) {
  std::string text = ToBuiltInFontText(keep_bytes ? DecodeUtf8KeepingBytes(utf8) : DecodeUtf8(utf8));
  // The cut follows the conversion to font text, since cutting raw UTF-8 could split a character.
  // A 40-letter name keeps 25 letters and gains three dots, 28 in all.
  if (text.size() > TEXT_CHARACTERS) text = text.substr(0, TEXT_CHARACTERS - 3) + "...";
  DrawCentredDefaultText(nullptr, TEXT_CENTRE_X, TEXT_Y + LINE_HEIGHT * line, text, colour);
}

}  // namespace

void DrawPreviewFrame() { DrawFrame(PREVIEW_PANE_X1, PREVIEW_PANE_Y1, PREVIEW_PANE_X2, PREVIEW_PANE_Y2); }

void DrawEmptyPreviewPane() { FillBox(nullptr, TEXT_X1, PREVIEW_PANE_Y1 + 4, TEXT_X2, RECENT_Y - 1, PANEL_COLOUR); }

void DrawRecentTracks(const std::vector<std::string>& recent, int hovered) {
  // Cleared before the test for an empty list, so that names drawn earlier do not stay behind.
  FillBox(nullptr, TEXT_X1, RECENT_Y, TEXT_X2, PREVIEW_PANE_Y2 - 4, PANEL_COLOUR);
  if (recent.empty()) return;
  DrawCentredDefaultText(nullptr, TEXT_CENTRE_X, RECENT_Y, "Recent", RECENT_HEADING_COLOUR);
  for (std::size_t i = 0; i < recent.size(); ++i) {
    // With no separator in the path, find_last_of gives npos, and npos + 1 wraps to 0, which keeps
    // the whole string.
    std::string name = recent[i].substr(recent[i].find_last_of(PATH_SEPARATOR) + 1);
    name = ToBuiltInFontText(DecodeUtf8KeepingBytes(name));
    if (name.size() > TEXT_CHARACTERS) name = name.substr(0, TEXT_CHARACTERS - 3) + "...";
    DrawDefaultText(nullptr, TEXT_X1 + 4, RECENT_Y + LINE_HEIGHT * static_cast<int>(i + 1), name,
                    static_cast<int>(i) == hovered ? NAME_COLOUR : TEXT_COLOUR);
  }
}

int RecentRowAt(int x, int y, std::size_t count) {
  // The heading takes the first line and is not a row. Without this test, points just above the
  // first name would round to row 0.
  if (x < TEXT_X1 || x > TEXT_X2 || y < RECENT_Y + LINE_HEIGHT) return -1;
  const int row = (y - RECENT_Y - LINE_HEIGHT) / LINE_HEIGHT;
  return row < static_cast<int>(count) ? row : -1;
}

void DrawTrackPreviewPane(const TrackPreview& preview, const std::string& name) {
  DrawEmptyPreviewPane();
  if (!preview.readable) return;
  DrawTerrainPreview(preview.grid, nullptr, PREVIEW_MAP_X, PREVIEW_MAP_Y);
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      if (preview.grid.At(x, y).track == 0) continue;
      // Grid cells count from 1, so cell (1, 1) falls exactly on the map's origin.
      const int px = PREVIEW_MAP_X + PREVIEW_CELL_SIZE * (x - 1), py = PREVIEW_MAP_Y + PREVIEW_CELL_SIZE * (y - 1);
      FillBox(nullptr, px, py, px + PREVIEW_CELL_SIZE - 1, py + PREVIEW_CELL_SIZE - 1, ROAD_COLOUR);
    }
  DrawLine(0, name, NAME_COLOUR, true);  // file names need not be UTF-8
  int line = 1;
  if (!preview.title.empty()) DrawLine(line++, preview.title, TEXT_COLOUR, false);
  if (!preview.author.empty()) DrawLine(line, "by " + preview.author, TEXT_COLOUR, false);
}
