/*
 * Builds a scene, renders it and returns the writer's result.
 */
#include "app/save_track_shot.h"

#include "app/screen_drawing.h"
#include "files/track_shot.h"

bool SaveTrackShot(const std::string& path) { return WriteTrackShot(path, RenderTrackShot(ScreenGridScene())); }
