/*
 * Edits a border and a background colour with swatches, sliders and keys, then applies the
 * outcome. The input loop changes only the working pair in ColouringState and redraws the controls
 * from it. ColouringDialog copies the pair to the editor on Set and drops it on Cancel. Uncolour
 * also drops it, and strips the colours from the whole grid instead.
 */
#include "screens/colouring_dialog.h"

#include <array>
#include <cmath>

#include "edit/menu_colours.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {

constexpr int SET = 1, CLEAR = 2, UNCOLOUR = 3, CANCEL = 4;

constexpr int SECTION_HEIGHT = 112;
constexpr int SWATCH_X = 790, SWATCH_PITCH = 24, SWATCH_SIZE = 22, SWATCH_COLUMNS = 6, SWATCH_ROWS = 4;
constexpr int SLIDER_X1 = 500, SLIDER_X2 = 755, SLIDER_PITCH = 20, KNOB_RADIUS = 4;
constexpr int PREVIEW_X = 510, PREVIEW_SIZE = 21;

constexpr Colour NONE_OUTLINE = 0xFF808080;
constexpr Colour KNOB = 0xFFC8C8C8;
constexpr Colour SLIDER_TRACK = 0xFF646464;
constexpr Colour CURSOR_FRAME = 0xFFFFFFFF;
constexpr Colour LABEL = 0xFFA0A0F0;

struct ColouringState {
  std::array<Colour, 2> working{};  // 0 border, 1 background
  int top = 0;
  int cursor_row = 0, cursor_column = 0;  // rows 0..3 border swatches, 4..7 background
  bool cursor_shown = false;
};

// Both sections use the same index, but the background section offers a darkened form of each menu
// colour.
Colour PaletteEntry(int section, int index) {
  return section == 0 ? MENU_COLOURS[static_cast<std::size_t>(index)] : DarkenedMenuColour(index);
}

int SwatchX(int column) { return SWATCH_X + SWATCH_PITCH * column; }
int SwatchY(const ColouringState& s, int section, int row) {
  // Section 1, row 2 lies at top + 112 + 16 + 48 = top + 176. Drawing and hit-testing both use
  // these helpers, so they stay in step.
  return s.top + SECTION_HEIGHT * section + 16 + SWATCH_PITCH * row;
}
int SliderY(const ColouringState& s, int section, int channel) {
  return s.top + SECTION_HEIGHT * section + 46 + SLIDER_PITCH * channel;
}
// Channels 0, 1 and 2 are red, green and blue, at shifts 16, 8 and 0.
int ChannelShift(int channel) { return 16 - 8 * channel; }

void DrawSwatches(const ColouringState& s) {
  for (int section = 0; section < 2; ++section)
    for (int row = 0; row < SWATCH_ROWS; ++row)
      for (int column = 0; column < SWATCH_COLUMNS; ++column) {
        const int x = SwatchX(column), y = SwatchY(s, section, row);
        // One pixel larger than the swatch on each side, which wipes an old cursor frame. With
        // swatches of 22 on a pitch of 24, it does not touch the neighbours.
        FillBox(nullptr, x - 1, y - 1, x + SWATCH_SIZE, y + SWATCH_SIZE, PANEL_COLOUR);
        const int index = row * SWATCH_COLUMNS + column;
        if (index == 0)
          DrawBox(nullptr, x, y, x + SWATCH_SIZE - 1, y + SWATCH_SIZE - 1, NONE_OUTLINE);
        else
          FillBox(nullptr, x, y, x + SWATCH_SIZE - 1, y + SWATCH_SIZE - 1, PaletteEntry(section, index));
      }
  // The frame comes after all swatches, or their erasing would remove it. Cursor row 6 is section
  // 1, row 2.
  if (!s.cursor_shown) return;
  const int section = s.cursor_row / SWATCH_ROWS;
  const int x = SwatchX(s.cursor_column), y = SwatchY(s, section, s.cursor_row % SWATCH_ROWS);
  DrawBox(nullptr, x - 1, y - 1, x + SWATCH_SIZE, y + SWATCH_SIZE, CURSOR_FRAME);
}

void DrawKnob(int x, int y) {
  for (int dy = -KNOB_RADIUS; dy <= KNOB_RADIUS; ++dy) {
    // Half the width of the disc on this line: 4 in the middle, 2 at three lines away and 0 at the
    // top and bottom.
    const int half = static_cast<int>(std::sqrt(KNOB_RADIUS * KNOB_RADIUS - dy * dy));
    DrawLine(nullptr, x - half, y + dy, x + half, y + dy, KNOB);
  }
}

void DrawSliders(const ColouringState& s) {
  for (int section = 0; section < 2; ++section)
    for (int channel = 0; channel < 3; ++channel) {
      const int y = SliderY(s, section, channel);
      // The track has 256 pixels, one for each channel value. A knob at 0 or 255 overhangs its end
      // by the radius, so the erased box is wider by that much.
      FillBox(nullptr, SLIDER_X1 - KNOB_RADIUS, y - KNOB_RADIUS, SLIDER_X2 + KNOB_RADIUS, y + KNOB_RADIUS,
              PANEL_COLOUR);
      DrawLine(nullptr, SLIDER_X1, y, SLIDER_X2, y, SLIDER_TRACK);
      const int value = static_cast<int>(s.working[static_cast<std::size_t>(section)] >> ChannelShift(channel) & 0xFF);
      DrawKnob(SLIDER_X1 + value, y);
    }
}

void DrawPreview(const ColouringState& s) {
  const Colour border = s.working[0], background = s.working[1];
  const int x = PREVIEW_X, y = s.top + 238, last = PREVIEW_SIZE - 1;
  // Zero means no colour, so the panel shows through. A border is drawn two pixels thick, and the
  // dotted outline appears only when both colours are zero.
  FillBox(nullptr, x, y, x + last, y + last, background != 0 ? background : PANEL_COLOUR);
  if (border != 0) {
    DrawBox(nullptr, x, y, x + last, y + last, border);
    DrawBox(nullptr, x + 1, y + 1, x + last - 1, y + last - 1, border);
  } else if (background == 0) {
    DrawBox(nullptr, x, y, x + last, y + last, NONE_OUTLINE, DASH_DOTTED);
  }
}

void DrawControls(const ColouringState& s) {
  DrawSwatches(s);
  DrawSliders(s);
  DrawPreview(s);
}

void OpenColouring(ColouringState& s) {
  Ui().button_table.button_count = 0;
  OpenDialog(36, 24, "Colouring");
  // Every control is placed from this line, so it must be read after the dialog opens and before
  // anything moves line_y. The blank lines below leave room for the controls beside their labels.
  s.top = Ui().dialog_layout.line_y;
  for (const char* line : {"", "  Border colour", "", "  Red", "  Green", "  Blue", "", "", "  Background colour", "",
                           "  Red", "  Green", "  Blue", "", "", "  Preview", "", ""})
    PrintFontLine(-1, line, LABEL);
  AddButton(" Set colours ", SET, 0, 16);
  AddButton(" Clear ", CLEAR, 0, 16);
  AddButton(" Uncolour map ", UNCOLOUR, 0, 16);
  AddButton(" Cancel ", CANCEL, 0, 16);
  DrawButtons();
  DrawControls(s);
}

// A left click on a swatch or a slider track.
void ClickControl(ColouringState& s, const MouseState& mouse) {
  for (int section = 0; section < 2; ++section) {
    Colour& working = s.working[static_cast<std::size_t>(section)];
    for (int channel = 0; channel < 3; ++channel) {
      const int y = SliderY(s, section, channel);
      // Each slider answers in a band of 20 lines, from y - 10 to y + 9, so the three bands meet
      // without overlapping.
      if (mouse.x < SLIDER_X1 || mouse.x > SLIDER_X2 || mouse.y < y - SLIDER_PITCH / 2 ||
          mouse.y >= y + SLIDER_PITCH / 2)
        continue;
      const int shift = ChannelShift(channel);
      // Clears one channel and puts the new value in, leaving the other bits alone. A click at x =
      // 628 on green gives 128, turning FFC8C8C8 into FFC880C8.
      working = (working & ~(Colour{0xFF} << shift)) | static_cast<Colour>(mouse.x - SLIDER_X1) << shift;
      return;
    }
    for (int row = 0; row < SWATCH_ROWS; ++row)
      for (int column = 0; column < SWATCH_COLUMNS; ++column) {
        const int x = SwatchX(column), y = SwatchY(s, section, row);
        if (mouse.x < x || mouse.x >= x + SWATCH_SIZE || mouse.y < y || mouse.y >= y + SWATCH_SIZE) continue;
        working = PaletteEntry(section, row * SWATCH_COLUMNS + column);
        return;
      }
  }
}

bool MoveCursor(ColouringState& s, const std::string& key) {
  int dr = 0, dc = 0;
  if (key == ExtendedKey(Scan::UP)) dr = -1;
  else if (key == ExtendedKey(Scan::DOWN)) dr = 1;
  else if (key == ExtendedKey(Scan::LEFT)) dc = -1;
  else if (key == ExtendedKey(Scan::RIGHT)) dc = 1;
  else return false;
  const int row = s.cursor_row + dr, column = s.cursor_column + dc;
  // A step off the edge leaves the cursor where it is, but still shows it. Rows run on from 3 to
  // 4, so moving down passes from the border swatches to the background ones.
  if (row >= 0 && row < 2 * SWATCH_ROWS) s.cursor_row = row;
  if (column >= 0 && column < SWATCH_COLUMNS) s.cursor_column = column;
  s.cursor_shown = true;
  return true;
}

enum class Outcome { Open, Set, Uncolour, Cancel };

// One key; true when the controls need drawing again.
bool HandleKey(ColouringState& s, const std::string& key, Outcome& outcome) {
  if (MoveCursor(s, key)) return true;
  if (key == "\r") {
    const int section = s.cursor_row / SWATCH_ROWS;
    const Colour entry = PaletteEntry(section, (s.cursor_row % SWATCH_ROWS) * SWATCH_COLUMNS + s.cursor_column);
    Colour& working = s.working[static_cast<std::size_t>(section)];
    // Compared before assigning: the first Enter takes the colour under the cursor, and a second
    // on the same swatch sets the colours and closes.
    if (working == entry) outcome = Outcome::Set;
    working = entry;
    return true;
  }
  if (key == "c" || key == "C" || key == "\x03") {
    s.working = {0, 0};
    return true;
  }
  // These keys need no redraw, as the dialog closes.
  if (key == ExtendedKey(Scan::DEL) || key == "\b") outcome = Outcome::Uncolour;
  if (key == "\x1B") outcome = Outcome::Cancel;
  return false;
}

Outcome RunColouring(ColouringState& s) {
  WaitForMouseRelease();
  for (;;) {
    // Compared after the mouse is handled, so a button held still over a control causes no redraw.
    const std::array<Colour, 2> before = s.working;
    const MouseState mouse = NextInputFrame().Mouse();
    switch (PollButtons(mouse)) {
      case SET: return Outcome::Set;
      case UNCOLOUR: return Outcome::Uncolour;
      case CANCEL: return Outcome::Cancel;
      case CLEAR:
        s.working = {0, 0};
        DrawControls(s);
        // Without this a held button would clear and redraw on every frame.
        WaitForMouseRelease();
        continue;
      default: break;
    }
    // There is no wait for release here, so holding the button and moving along a track drags its
    // knob.
    if (mouse.buttons == 1) ClickControl(s, mouse);
    bool changed = s.working != before;
    Outcome outcome = Outcome::Open;
    const std::string key = TakeKey();
    if (!key.empty() && HandleKey(s, key, outcome)) changed = true;
    // An outcome ends the loop before any redraw, since the dialog is about to be covered.
    if (outcome != Outcome::Open) return outcome;
    if (changed) DrawControls(s);
  }
}

}  // namespace

void UncolourGrid(TrackGrid& grid) {
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y).background_colour = grid.At(x, y).border_colour = 0;
}

void ColouringDialog(Program& p) {
  EditorState& editor = p.editor;
  ColouringState s;
  // The order, border then background, is the section order used throughout.
  s.working = {editor.border_colour, editor.background_colour};
  OpenColouring(s);
  switch (RunColouring(s)) {
    case Outcome::Set:
      editor.border_colour = s.working[0];
      editor.background_colour = s.working[1];
      break;
    case Outcome::Uncolour:
      UncolourGrid(p.grid);
      // Taken after the grid has changed, so the snapshot holds the uncoloured state.
      RecordSnapshot(p.undo, p.grid);
      // The colours are saved with the track, so losing them is a change to keep or discard.
      editor.track_modified = true;
      break;
    // RunColouring returns only once the outcome is no longer Open; the case just completes the
    // switch.
    case Outcome::Open:
    case Outcome::Cancel: break;
  }
  Ui().button_table.button_count = 0;
  // The closing click must end before the editor reads the mouse again, and DrainKeys does the
  // same for waiting keys.
  WaitForMouseRelease();
  RedrawGrid(p);
  RedrawPanel(p);
  DrainKeys();
}
