/*
 * Works out the 1-based number of the entry in the first row after a scroll, page or jump. The
 * functions keep no state: the caller passes the old value in and stores the result.
 */
#include "files/browser_view.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& start) {
  if (start.size() > text.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
      return false;
  }
  return true;
}

// The largest `top` that still fills the rows, at least 1.
int LastTop(int count) { return std::max(1, count - (BROWSER_ROWS - 1)); }

}  // namespace

int ScrollBrowserUp(int top) { return top > 1 ? top - 1 : top; }

int ScrollBrowserDown(int top, int count) { return top + BROWSER_ROWS - 1 < count ? top + 1 : top; }

int PageBrowserUp(int top) { return std::max(1, top - BROWSER_ROWS); }

// A full step is taken only if entries remain below the next page; otherwise the view stops at the
// end: with 40 entries, 1 goes to 19, then to 23.
int PageBrowserDown(int top, int count) {
  return top + 2 * BROWSER_ROWS - 1 < count ? top + BROWSER_ROWS : LastTop(count);
}

int JumpBrowser(int top, const std::vector<BrowserEntry>& entries, const std::string& typed) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (StartsWithIgnoringCase(entries[i].text, typed)) return std::min(static_cast<int>(i) + 1, LastTop(static_cast<int>(entries.size())));
  }
  return top;
}
