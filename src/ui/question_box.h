// A framed question: a few centred lines and two buttons side by side.
#pragma once
#include <string>
#include <vector>

// Modal.  True for the first button; the second or any key gives false, after
// the mouse buttons are up.  The caller redraws what the box covered.
bool AskQuestion(const std::string& title, const std::vector<std::string>& lines, const std::string& yes_label,
                 const std::string& no_label);
