// The scrolling list of shortcuts, directories and track files inside the
// Load Track and Save Track dialogs.
#pragma once
#include <string>
#include <vector>

#include "files/browser_entries.h"
#include "files/configuration.h"

struct FileBrowser {
  std::vector<BrowserEntry> entries;  // the list, entry 1 first
  int top = 1;                       // entry shown in the first row
  int shown_top = 0;                 // the top last drawn; 0 after a fill
  int hover_row = -1;                // row under the mouse, -1 none
  int shown_hover_row = -1;          // row last drawn highlighted, -1 none
  std::string filter;                // extensions, ";" between them
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the list's area on screen
  int wheel_reference = 0;
  bool restart = false;              // the next poll starts a fresh view
  bool double_clicked = false;       // this poll's pick was the second click of a double-click
  // The last press on a file: its entry and the clock.
  int pressed_entry = 0;
  double pressed_at = -1;
  // A directory entered by a press: the row and the clock, so that the second
  // click of a double-click on it does not act on the new list.
  int entered_row = -1;
  double entered_at = -1;
  bool ignoring_press = false;       // a press taken as such a second click, until released
};

// Two presses on one file within this many seconds are a double-click.
constexpr double DOUBLE_CLICK_SECONDS = 0.5;

constexpr int BROWSER_UP_BUTTON = 101;
constexpr int BROWSER_DOWN_BUTTON = 102;

// What a dialog hands the browser on a pass: nothing, a key (Page Up and
// Page Down act), or the name typed so far, to jump to.
struct BrowserInput {
  std::string key;
  std::string jump;
};

// Lists `track_directory` and clears the rows.  Give the area on the first
// call of a dialog: the panel is drawn and the arrow buttons added.  Without an
// area (x1 = 0) the stored area and filter are used again.
void FileBrowserFill(FileBrowser& browser, const std::string& track_directory,
                     const std::vector<DirectoryLink>& shortcuts, const std::string& filter, int x1, int y1, int x2,
                     int y2);

// One pass of the dialog's loop: scrolling, hover, clicks.  A click on a
// shortcut or directory moves `track_directory` and refills the list.
// Returns the file name clicked on this pass, or "" (`double_clicked` tells
// whether the click was the second of a double-click).
std::string FileBrowserPoll(FileBrowser& browser, const BrowserInput& input, std::string& track_directory,
                            const std::vector<DirectoryLink>& shortcuts);
