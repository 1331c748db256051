// The about box shown over the grid at start-up, and the notice of the
// Tournaments menu entry, which this version does not offer.
#pragma once
#include <string>

// Year first, so that the rights notice can take the year from it.
constexpr const char* RELEASE_DATE = "2026-12-22";

// Modal; returns once the box was closed with its button or any key.  The
// caller redraws the editor screen.
// `title` is the program's name and version.
void ShowAbout(const std::string& title);
// The notice names the system the program runs on.
std::string TournamentsNotice();
void ShowTournamentsNotice();
