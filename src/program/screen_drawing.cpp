/*
 * Gathers the program's state into the scenes that the drawing procedures take. The panel scene
 * builds on the grid scene and adds clipboard, status and verdict. Scenes hold pointers into the
 * program, so they must not outlive it.
 */
#include "program/screen_drawing.h"

#include "program/program.h"
#include "program/title_bar.h"

GridScene ScreenGridScene(const Program& p) {
  GridScene scene;
  scene.grid = &p.grid;
  scene.catalog = &p.catalog;
  scene.editor = &p.editor;
  scene.sheet = &p.sprite_sheet;
  scene.selection = &p.selection;
  // Worked out when the scene is built, so a scene made before the mark changes still frames the
  // old cell.
  scene.fault_mark = GameFaultMark(p.game_verdict_view);
  return scene;
}

PanelScene ScreenPanelScene(Program& p) {
  PanelScene scene = PanelSceneFrom(ScreenGridScene(p));
  scene.clipboard_filled = !p.clipboard.region.empty();
  scene.status = &p.status_lines;
  scene.game_line = p.game_verdict_view.line;
  scene.game_refuses = !p.game_verdict_view.verdict.Accepts();
  return scene;
}

void DrawTitleBar(const Program& p) {
  const std::string text = ComposeTitle(p.metadata.title, p.metadata.author, p.current_file_name);
  DrawTitleBar(text, p.sprite_sheet, p.editor.low_colour, nullptr);
}
