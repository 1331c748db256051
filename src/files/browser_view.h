// Which entries of the file browser's list the 18 rows show, and how scroll
// arrows, the wheel, Page Up/Down and typed names move that view.
#pragma once
#include <string>
#include <vector>

#include "files/browser_entries.h"

constexpr int BROWSER_ROWS = 18;

// `top` numbers entries from 1.
int ScrollBrowserUp(int top);
int ScrollBrowserDown(int top, int count);
int PageBrowserUp(int top);
int PageBrowserDown(int top, int count);
// The `top` that shows the first entry beginning with `typed` (letter case
// ignored), or `top` itself when none does.
int JumpBrowser(int top, const std::vector<BrowserEntry>& entries, const std::string& typed);
