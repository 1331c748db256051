/*
 * Draws the shot from the same grid scene as the screen and returns the writer's result.
 */
#include "program/save_track_shot.h"

#include "files/track_shot.h"
#include "program/screen_drawing.h"

bool SaveTrackShot(const Program& p, const std::string& path) {
  return WriteTrackShot(path, RenderTrackShot(ScreenGridScene(p)));
}
