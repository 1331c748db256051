// The 3D view over the whole screen: orbit, zoom and move about the track,
// look from the driver's seat at the keyboard cursor, see the whole track,
// highlight the winning route and drive along it at the pace of its
// estimate.  Esc or the key that opened it gives the editor back as it was.
#pragma once
#include <string>

struct Program;

// The key that opens the view and closes it again.
constexpr const char* VIEW3D_KEY = "3";

void Open3dView(Program& p, const std::string& key);
