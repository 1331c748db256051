// A one-button modal message over the grid, closed by its button or any key.
// The caller redraws the editor screen afterwards.
#pragma once
#include <string>

void MessageBox(const std::string& message, const std::string& title);
