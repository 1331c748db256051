/*
 * Fills, draws and polls a scrolling list of shortcuts, directories and files for a dialog. A fill
 * loads the entries and asks for a restart but draws no rows; the next poll resets the view and
 * draws them, so the dialog fills once and then polls on each pass of its loop. A poll scrolls,
 * repaints what changed, moves the highlight and then acts on the click, comparing with what the
 * browser remembers from earlier passes. A clicked file is returned by name, while a shortcut or
 * directory changes the caller's directory and fills the same list again.
 */
#include "screens/file_browser.h"

#include <algorithm>

#include "files/browser_entries.h"
#include "files/browser_view.h"
#include "platform/fs.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/text_encoding.h"

namespace {

constexpr Colour DIRECTORY_COLOUR = 0xFFA0F0A0;
constexpr Colour FILE_COLOUR = 0xFFA0A0F0;
constexpr Colour HOVER_COLOUR = 0xFFFFFFFF;
constexpr int ROW_HEIGHT = 16;
constexpr int ARROW_REPEAT_MS = 30;

int EntryCount(const FileBrowser& browser) { return static_cast<int>(browser.entries.size()); }

void ClearRows(const FileBrowser& b) { FillBox(nullptr, b.x1 + 4, b.y1 + 4, b.x2 - 32, b.y2 - 4, PANEL_COLOUR); }

// Draws row `row` if an entry stands in it.
void DrawRow(const FileBrowser& b, int row, bool highlighted) {
  // Entries count from 1: with top at 5, row 2 shows entry 7, element 6 of the vector. Row -1 and
  // rows past the end draw nothing, so callers may pass "no row" unchecked.
  int index = b.top + row;
  if (row < 0 || index > EntryCount(b)) return;
  const BrowserEntry& entry = b.entries[static_cast<std::size_t>(index - 1)];
  Colour colour = highlighted ? HOVER_COLOUR : entry.kind != BrowserEntry::Kind::File ? DIRECTORY_COLOUR : FILE_COLOUR;
  // Long names stop short of the arrow buttons.
  std::string text = ToBuiltInFontText(DecodeUtf8KeepingBytes(EntryLabel(entry)));  // names need not be UTF-8
  // Characters take 8 pixels: x1 = 100 and x2 = 400 leave 252 pixels, so 31 characters. The floor
  // of 0 keeps a narrow area from becoming a huge unsigned length.
  std::size_t room = static_cast<std::size_t>(std::max(0, (b.x2 - 32 - (b.x1 + 16)) / 8));
  DrawDefaultText(nullptr, b.x1 + 16, b.y1 + 12 + ROW_HEIGHT * row, text.substr(0, room), colour);
}

int RowUnderMouse(const FileBrowser& b, const MouseState& mouse) {
  if (mouse.x < b.x1 + 16 || mouse.x > b.x2 - 32 || mouse.y < b.y1 + 12 || mouse.y > b.y2 - 12) return -1;
  // 35 pixels below the first row's top gives 35 / 16 = row 2.
  int row = (mouse.y - b.y1 - 12) / ROW_HEIGHT;
  return row < BROWSER_ROWS ? row : -1;
}

bool IsExtendedKey(const std::string& key, std::uint8_t scan) { return key == ExtendedKey(scan); }

int LeftPresses(const InputFrame& input) {
  int presses = 0;
  for (const ButtonChange& change : input.button_changes) presses += change.button == BUTTON_LEFT && change.down;
  return presses;
}

// A click on a shortcut or directory entry: the directory it leads to.
std::string DirectoryOfEntry(const BrowserEntry& entry, const std::string& track_directory,
                             const std::vector<DirectoryLink>& shortcuts) {
  if (entry.kind == BrowserEntry::Kind::Shortcut) {
    // A shortcut is found by building each link's entry again and comparing; the first match wins,
    // and without one the directory stays as it was.
    for (const DirectoryLink& link : shortcuts)
      if (ShortcutEntry(link.name) == entry) return link.path;
    return track_directory;
  }
  return ChangeBrowserDirectory(track_directory, entry.text.substr(1), CurrentDirectory());
}

}  // namespace

void FileBrowserFill(FileBrowser& browser, const std::string& track_directory,
                     const std::vector<DirectoryLink>& shortcuts, const std::string& filter, int x1, int y1, int x2,
                     int y2) {
  bool first = x1 != 0;
  if (first) {
    browser.filter = filter;
    browser.x1 = x1, browser.y1 = y1, browser.x2 = x2, browser.y2 = y2;
  }
  browser.entries = ListBrowserEntries(track_directory, shortcuts, browser.filter);
  browser.restart = true;
  if (first) {
    DrawFrame(x1, y1, x2, y2);
    AddButtonAt(x2 - 24, y1, "\x18", BROWSER_UP_BUTTON);
    AddButtonAt(x2 - 24, y2 - 32, "\x19", BROWSER_DOWN_BUTTON);
  } else {
    ClearRows(browser);
  }
}

std::string FileBrowserPoll(FileBrowser& browser, const BrowserInput& input, std::string& track_directory,
                            const std::vector<DirectoryLink>& shortcuts) {
  if (browser.restart) {
    browser.top = 1;
    // No entry has number 0, so the comparison with top further down forces the first drawing.
    browser.shown_top = 0;
    browser.hover_row = browser.shown_hover_row = -1;
    browser.restart = false;
    // A button still held from the click that led to the fill would otherwise act on the new list.
    WaitForMouseRelease();
    browser.wheel_reference = CurrentInput().wheel;
  }
  MouseState mouse = CurrentInput().Mouse();
  int button = PollButtons();
  int count = EntryCount(browser);
  if (button == BROWSER_UP_BUTTON || mouse.wheel > browser.wheel_reference) {
    browser.top = ScrollBrowserUp(browser.top);
    // Moving the reference along makes one turn of the wheel scroll once, not on every later pass.
    browser.wheel_reference = mouse.wheel;
  }
  if (button == BROWSER_DOWN_BUTTON || mouse.wheel < browser.wheel_reference) {
    browser.top = ScrollBrowserDown(browser.top, count);
    browser.wheel_reference = mouse.wheel;
  }
  if (!input.jump.empty()) browser.top = JumpBrowser(browser.top, browser.entries, input.jump);
  if (IsExtendedKey(input.key, Scan::PGUP)) browser.top = PageBrowserUp(browser.top);
  if (IsExtendedKey(input.key, Scan::PGDN)) browser.top = PageBrowserDown(browser.top, count);

  if (browser.top != browser.shown_top) {
    ClearRows(browser);
    for (int row = 0; row < BROWSER_ROWS; ++row) DrawRow(browser, row, false);
    browser.shown_top = browser.top;
    // The rows were just drawn plain, so the highlight has to be painted again even if the mouse
    // has not moved.
    browser.shown_hover_row = -1;
  }
  browser.hover_row = RowUnderMouse(browser, mouse);
  if (browser.hover_row != browser.shown_hover_row) {
    DrawRow(browser, browser.shown_hover_row, false);
    DrawRow(browser, browser.hover_row, true);
    browser.shown_hover_row = browser.hover_row;
  }

  std::string picked;
  browser.double_clicked = false;
  const InputFrame& input_frame = CurrentInput();
  const int presses = LeftPresses(input_frame);
  if (browser.ignoring_press && (input_frame.Buttons() & BUTTON_LEFT) == 0) browser.ignoring_press = false;
  // A directory entered at 3.0 and a press on the same row at 3.3 count as one double-click, so
  // that press is ignored until a pass finds the button up.
  if (presses > 0 && browser.hover_row == browser.entered_row &&
      input_frame.clock - browser.entered_at <= DOUBLE_CLICK_SECONDS)
    browser.ignoring_press = true;
  int index = browser.top + browser.hover_row;
  if (mouse.buttons == 1 && browser.hover_row >= 0 && index <= count && !browser.ignoring_press) {
    const BrowserEntry& entry = browser.entries[static_cast<std::size_t>(index - 1)];
    if (entry.kind == BrowserEntry::Kind::File) {
      picked = entry.text;
      // A held button returns the name on every pass, but only a new press may count as a click or
      // restart the timing.
      if (presses > 0) {
        browser.double_clicked = presses > 1 || (browser.pressed_entry == index &&
                                                 input_frame.clock - browser.pressed_at <= DOUBLE_CLICK_SECONDS);
        browser.pressed_entry = index;
        browser.pressed_at = input_frame.clock;
      }
    } else {
      const int row = browser.hover_row;
      // The entry refers into the list that the fill replaces, so its directory must be worked out
      // first and the entry left alone afterwards.
      track_directory = DirectoryOfEntry(entry, track_directory, shortcuts);
      FileBrowserFill(browser, track_directory, shortcuts, "", 0, 0, 0, 0);
      browser.entered_row = row;
      browser.entered_at = input_frame.clock;
      // Entry numbers of the old list mean nothing in the new one; 0 matches none.
      browser.pressed_entry = 0;
    }
  }
  if (button == BROWSER_UP_BUTTON || button == BROWSER_DOWN_BUTTON) Sleep(ARROW_REPEAT_MS);
  return picked;
}
