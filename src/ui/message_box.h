// A one-button modal message over the grid, closed by its button or any key;
// each line break of `message` starts a line of its own.  The caller redraws
// the editor screen afterwards.
#pragma once
#include <string>

void MessageBox(const std::string& message, const std::string& title);
