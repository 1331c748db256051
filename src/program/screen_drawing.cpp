#include "program/screen_drawing.h"

#include "program/program.h"
#include "program/title_bar.h"
#include "platform/screen.h"
#include "render/keyboard_cursor.h"

GridScene ScreenGridScene() {
  GridScene scene;
  scene.grid = &program.grid;
  scene.catalog = &program.catalog;
  scene.editor = &program.editor;
  scene.sheet = &program.sprite_sheet;
  scene.selection = &program.selection;
  return scene;
}

PanelScene ScreenPanelScene() {
  PanelScene scene = PanelSceneFrom(ScreenGridScene());
  scene.clipboard_filled = !program.clipboard.region.empty();
  scene.status = &program.status_lines;
  return scene;
}

void DrawCell(int x, int y, bool highlight) { DrawCell(ScreenGridScene(), x, y, highlight); }

void DrawGrid() { DrawGrid(ScreenGridScene()); }

void DrawPanel() { DrawPanel(ScreenPanelScene()); }

void WritePointerStatus(int cx, int cy) { WritePointerStatus(ScreenPanelScene(), cx, cy); }
void WritePaletteSlotStatus(int column, int row) { WritePaletteSlotStatus(ScreenPanelScene(), column, row); }

void WriteKeyboardStatus() { WriteKeyboardStatus(ScreenPanelScene()); }

void ClearStatus() { ClearStatus(ScreenPanelScene()); }

void RefreshStatus() { RefreshStatus(ScreenPanelScene()); }

// The buttons of this pass as the dispatch saw them.
void RefreshKeyboardCursor(bool force) {
  RefreshKeyboardCursor(ScreenGridScene(), ScreenPanelScene(), program.editor, program.keyboard_cursor_trace, force,
                        program.dispatch.mouse_buttons != 0);
}

void DrawTitleBar() {
  const std::string text = ComposeTitle(program.metadata.title, program.metadata.author, program.current_file_name);
  DrawTitleBar(text, program.sprite_sheet, program.editor.low_colour, nullptr);
}
