#include "program/save_track_shot.h"

#include "program/screen_drawing.h"
#include "files/track_shot.h"

bool SaveTrackShot(const std::string& path) { return WriteTrackShot(path, RenderTrackShot(ScreenGridScene())); }
