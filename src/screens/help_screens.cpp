#include "screens/help_screens.h"

#include <string>

#include "platform/input_frame.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "program/screen_updates.h"
#include "render/bitmap_font.h"
#include "screens/manual.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/idle_pause.h"
#include "ui/modal.h"
#include "ui/text_encoding.h"
#include "ui/ui_context.h"

namespace {

// Button ids: the page a button leads to, or CLOSE.  The menu keys continue
// the option keys: Page Down and Page Up go between the two.
constexpr int OPTION_KEYS = 1, TILE_SHORTCUTS = 2, USER_MANUAL = 3, MENU_KEYS = 4, CLOSE = 5;

constexpr Colour KEY_COLOUR = 0xFFB4B450;
constexpr Colour DESCRIPTION_COLOUR = 0xFFA0A0F0;
constexpr Colour HEADING_COLOUR = 0xFFB4B450;
constexpr Colour TEXT_COLOUR = 0xFFA0A0F0;
constexpr int KEY_X = 466, DESCRIPTION_X = 546;

// The manual's text area and the column whose clicks follow contents entries.
constexpr int TEXT_X = 394, TEXT_Y = 140;
constexpr int TEXT_AREA_X1 = 392, TEXT_AREA_Y1 = 140, TEXT_AREA_X2 = 976, TEXT_AREA_Y2 = 668;
constexpr int JUMP_X1 = 602, JUMP_X2 = 732;  // exclusive

struct PageLook {
  int half_width, half_height;
  const char* title;
  // The buttons, left to right, with the page each leads to.
  const char* captions[3];
  int targets[3];
  int enter_target;  // where Enter goes
};

// Indexed by page - 1.
const PageLook PAGES[] = {
    {30, 38, "Help - Option keys", {" User Manual ", " Tile Shortcuts ", "  Back  "}, {USER_MANUAL, TILE_SHORTCUTS, CLOSE},
     TILE_SHORTCUTS},
    {30, 29, "Help - Tile shortcuts", {" User Manual ", " Option Keys ", "  Back  "}, {USER_MANUAL, OPTION_KEYS, CLOSE},
     USER_MANUAL},
    {38, 40, "Help - User Manual", {" Tile Shortcuts ", " Option Keys ", "  Back  "}, {TILE_SHORTCUTS, OPTION_KEYS, CLOSE},
     OPTION_KEYS},
    {30, 16, "Help - Menu keys", {" User Manual ", " Option Keys ", "  Back  "}, {USER_MANUAL, OPTION_KEYS, CLOSE},
     TILE_SHORTCUTS},
};

// The option keys' last line, in the gap above the buttons, leads on to the menu keys.
const HelpLine MORE_KEYS_LINE{HELP_OPTION_KEYS, "    PgDn", "Keys of the menu: New, Load, Save, ..."};

struct ManualView {
  ManualLines manual;
  int top_line = 1;    // kept while the user switches pages
  int drawn_line = 0;  // the top line on the screen, 0 when the text is not drawn
};

// The key pages list what the command table says each command's keys do.
void PrintKeyLine(const Program& p, const HelpLine& line) {
  DrawFontText(p, KEY_X, Ui().dialog_layout.line_y, line.key, KEY_COLOUR);
  Ui().dialog_layout.left_x = DESCRIPTION_X;
  PrintFontLine(-1, line.description, DESCRIPTION_COLOUR);
}

void PrintKeyLines(const Program& p, const std::vector<HelpLine>& lines, int page) {
  PrintFontLine(-1, "", DESCRIPTION_COLOUR);
  for (const HelpLine& line : lines) PrintKeyLine(p, line);
  if (page == HELP_OPTION_KEYS) PrintKeyLine(p, MORE_KEYS_LINE);
  else Ui().dialog_layout.line_y += LINE_HEIGHT;
}

void DrawPage(const Program& p, const HelpKeyPages& keys, int page) {
  const PageLook& look = PAGES[page - 1];
  Ui().button_table.button_count = 0;
  OpenDialog(look.half_width, look.half_height, look.title);
  if (page == OPTION_KEYS) PrintKeyLines(p, keys.option_keys, HELP_OPTION_KEYS);
  if (page == TILE_SHORTCUTS) PrintKeyLines(p, keys.tile_shortcuts, HELP_TILE_SHORTCUTS);
  if (page == MENU_KEYS) PrintKeyLines(p, keys.menu_keys, HELP_MENU_KEYS);
  if (page == USER_MANUAL) Ui().dialog_layout.line_y = TEXT_AREA_Y2 + LINE_HEIGHT;
  for (int i = 0; i < 3; ++i) AddButton(look.captions[i], look.targets[i], 0, 16);
  DrawButtons();
}

void DrawManualText(ManualView& view) {
  FillBox(nullptr, TEXT_AREA_X1, TEXT_AREA_Y1, TEXT_AREA_X2, TEXT_AREA_Y2, PANEL_COLOUR);
  Ui().dialog_layout.left_x = TEXT_X;
  Ui().dialog_layout.line_y = TEXT_Y;
  for (int i = 0; i < MANUAL_PAGE_LINES; ++i) {
    const int number = view.top_line + i;
    const std::string line =
        number <= static_cast<int>(view.manual.size()) ? Trimmed(view.manual[number - 1], " \t") : std::string();
    PrintFontLine(-1, line, IsManualHeading(line) ? HEADING_COLOUR : TEXT_COLOUR);
  }
  view.drawn_line = view.top_line;
}

bool IsKey(const std::string& key, std::uint8_t scan) { return key == ExtendedKey(scan); }

void ScrollByKey(ManualView& view, const std::string& key) {
  int top = view.top_line;
  if (IsKey(key, Scan::UP)) top -= 1;
  if (IsKey(key, Scan::DOWN)) top += 1;
  if (IsKey(key, Scan::PGUP)) top -= 30;
  if (IsKey(key, Scan::PGDN)) top += 30;
  if (IsKey(key, Scan::HOME)) top = 1;
  if (IsKey(key, Scan::END)) top = static_cast<int>(view.manual.size());
  view.top_line = ClampTopLine(view.manual, top);
}

// A click on a table-of-contents entry shows its section from the top.
void FollowContentsEntry(ManualView& view, const MouseState& mouse) {
  if (mouse.x <= JUMP_X1 || mouse.x >= JUMP_X2 || mouse.y < TEXT_Y || mouse.y > TEXT_AREA_Y2) return;
  const int number = view.top_line + (mouse.y - TEXT_Y) / LINE_HEIGHT;
  if (number > static_cast<int>(view.manual.size())) return;
  const int section = ContentsEntryNumber(view.manual[number - 1]);
  const int target = section > 0 ? SectionLine(view.manual, section) : 0;
  if (target == 0) return;
  view.top_line = ClampTopLine(view.manual, target);
  WaitForMouseRelease();
}

// Polls the drawn page until one of its buttons or bound keys chooses where
// to go: a page, or CLOSE.
int PollPage(int page, ManualView& view) {
  double last_activity = ReadClock();
  int previous_wheel = CurrentInput().wheel;
  view.drawn_line = 0;
  int wait = INPUT_TICK;
  for (;;) {
    if (page == USER_MANUAL && view.top_line != view.drawn_line) DrawManualText(view);
    const MouseState mouse = NextInputFrame(wait).Mouse();
    const int chosen = PollButtons(mouse);
    if (chosen != 0) return chosen;
    std::string key = TakeKey();
    wait = DecideIdle(ReadClock(), last_activity, mouse.x != -1, !key.empty()).pause ? IDLE_PAUSE_MS : INPUT_TICK;
    if (key == "\x1b") return CLOSE;
    if (key == "\r") return PAGES[page - 1].enter_target;
    if (page == OPTION_KEYS && IsKey(key, Scan::PGDN)) return MENU_KEYS;
    if (page == MENU_KEYS && IsKey(key, Scan::PGUP)) return OPTION_KEYS;
    if (page != USER_MANUAL) continue;
    if (mouse.wheel < previous_wheel) key = ExtendedKey(Scan::DOWN);
    if (mouse.wheel > previous_wheel) key = ExtendedKey(Scan::UP);
    previous_wheel = mouse.wheel;
    if (mouse.buttons == 1) FollowContentsEntry(view, mouse);
    ScrollByKey(view, key);
  }
}

}  // namespace

void ShowHelp(Program& p, const HelpKeyPages& keys) {
  ManualView view;
  view.manual = ReadManual(p.home_directory);
  int page = USER_MANUAL;
  while (page != CLOSE) {
    DrawPage(p, keys, page);
    page = PollPage(page, view);
    WaitForMouseRelease();
    DrainKeys();
    RedrawGrid(p);
  }
  Ui().button_table.button_count = 0;
}
