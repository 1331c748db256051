#include "program/track_files.h"

#include "analysis/nonstandard_content.h"
#include "files/configuration.h"
#include "files/known_tracks.h"
#include "platform/calendar.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/save_message.h"
#include "ui/question_box.h"

TrackRecords ProgramTrackRecords(Program& p) {
  return {p.grid, p.metadata, p.storage_format, p.current_file_name};
}

LoadContext ProgramLoadContext(const Program& p) {
  return {ReadClock(), REGISTRY_FILE_NAME, [&catalog = p.catalog](const TrackGrid& grid) {
            return FindNonStandardContent(grid, catalog).kind != STANDARD_CONTENT;
          }};
}

void ApplyConfiguration(Program& p) {
  ReadConfiguration(p.home_directory, p.settings, p.track_directory, p.cars);
  p.selected_car = p.cars.reference_car;
  p.editor.show_conflicts = p.settings.show_conflicts;
  p.editor.allow_conflicts = p.settings.allow_conflicts;
  p.editor.show_grid = p.settings.show_grid;
}

void PrepareEmptyTrackMetadata(Program& p) {
  CalendarDate today = Today();
  CreationDate date{static_cast<std::int16_t>(today.year), static_cast<std::uint8_t>(today.month),
                    static_cast<std::uint8_t>(today.day)};
  p.metadata = NewTrackMetadata(p.settings.default_author, date, ReadClock());
  p.storage_format = p.settings.default_format;
}

bool LoadProgramTrack(Program& p, const std::string& path) {
  if (!LoadTrackFile(path, ProgramTrackRecords(p), ProgramLoadContext(p))) return false;
  p.editor.track_modified = false;
  StartHistory(p.undo, p.grid);
  return true;
}

bool ConfirmLoadOverChanges(const Program& p) {
  return !p.editor.track_modified ||
         AskQuestion("Load Track", {"Current track data will be lost!", "Are you sure you want to load another track?"},
                     "  Load  ", " Cancel ");
}

TrackWriteResult SaveProgramTrack(Program& p, const std::string& path) {
  TrackWriteResult result = SaveTrackFile(path, ProgramTrackRecords(p), ReadClock());
  if (result == TrackWriteResult::Written) {
    p.editor.track_modified = false;
    ShowSaveMessage(p, path);
  }
  return result;
}
