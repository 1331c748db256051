// The Track-shot dialog: choose a picture format and save the picture of the
// track in the home directory, named after the track.
#pragma once
#include <string>

struct Program;

// MYTRACK.TRK gives MYTRACK.tga, LAP1.RPL gives LAP1.RPL.png, a new track track.bmp.
std::string TrackShotFileName(const std::string& current_file_name, const std::string& image_format);

// What the box says after a save: the picture's full path, over as many
// lines as it takes.
std::string TrackShotSavedMessage(const std::string& path);

// The caller redraws the grid and the panel afterwards.
void TrackShotDialog(Program& p);
