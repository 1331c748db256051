// All of the program's state lives here, in one instance that main and the
// main loop hand to the commands, the screens and the glue that draws and
// loads with it (app/program_instance.h).  Algorithms take what they work on
// explicitly.
//
// Each module adds the record it owns as a member (its header included here).
#pragma once
#include <string>
#include <vector>

#include "analysis/path_tracer.h"
#include "files/configuration.h"
#include "files/metadata.h"
#include "files/storage_format.h"
#include "model/clipboard.h"
#include "model/editor_state.h"
#include "model/paste_preview.h"
#include "model/selection.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "model/undo_history.h"
#include "platform/random.h"
#include "program/dispatch_state.h"
#include "program/game_verdict_view.h"
#include "render/bitmap_font.h"
#include "render/keyboard_cursor.h"
#include "render/panel.h"
#include "render/sprite_sheet.h"

constexpr const char* PROGRAM_NAME = "Plyme";
constexpr const char* PROGRAM_VERSION = "2.6.1";
constexpr unsigned PROGRAM_TOOL_VERSION = 20601;

struct Program {
  std::string home_directory;   // empty or ends in PATH_SEPARATOR
  std::string track_directory;  // where the file dialogs start
  TrackGrid grid;
  TileCatalog catalog;
  EditorState editor;
  Selection selection;
  Clipboard clipboard;
  PastePreview paste_preview;
  UndoHistory undo;
  DispatchState dispatch;
  TrackMetadata metadata;
  StorageFormat storage_format = StorageFormat::OneFile;  // how the track will be saved
  std::string current_file_name;                          // without directory; empty for a new track
  std::vector<std::string> recent_tracks;                 // full paths, the last opened first
  Settings settings;
  CarList cars;
  KeyboardCursorTrace keyboard_cursor_trace;  // where the keyboard cursor frame was drawn
  StatusLines status_lines;                   // what the panel's status lines show
  double status_message_until = 0;            // a message keeps the status lines until this clock
  int selected_car = 1;  // 1-based row of `cars` behind every estimate; starts as the reference car
  PathTables trace;      // the path tables of the last TraceAllPaths
  GameVerdictView game_verdict_view;  // the game's own verdict as the editor shows it
  RandomSource random_source;  // seeded afresh in a window, fixed when headless
  MenuPanelState menu_panel;
  SpriteSheet sprite_sheet;
  BitmapFont font;
};
