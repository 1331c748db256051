#include "program/track_files.h"

#include "analysis/nonstandard_content.h"
#include "program/program.h"
#include "files/configuration.h"
#include "files/known_tracks.h"
#include "platform/calendar.h"
#include "platform/screen.h"
#include "ui/question_box.h"

TrackRecords ProgramTrackRecords() {
  return {program.grid, program.metadata, program.storage_format, program.current_file_name};
}

LoadContext ProgramLoadContext() {
  return {ReadClock(), REGISTRY_FILE_NAME, [](const TrackGrid& grid) {
            return FindNonStandardContent(grid, program.catalog).kind != STANDARD_CONTENT;
          }};
}

void ApplyConfiguration() {
  ReadConfiguration(program.home_directory, program.settings, program.track_directory, program.cars);
  program.selected_car = program.cars.reference_car;
  program.editor.show_conflicts = program.settings.show_conflicts;
  program.editor.allow_conflicts = program.settings.allow_conflicts;
  program.editor.show_grid = program.settings.show_grid;
}

void PrepareEmptyTrackMetadata() {
  CalendarDate today = Today();
  CreationDate date{static_cast<std::int16_t>(today.year), static_cast<std::uint8_t>(today.month),
                    static_cast<std::uint8_t>(today.day)};
  program.metadata = NewTrackMetadata(program.settings.default_author, date, ReadClock());
  program.storage_format = program.settings.default_format;
}

bool LoadProgramTrack(const std::string& path) {
  if (!LoadTrackFile(path, ProgramTrackRecords(), ProgramLoadContext())) return false;
  program.editor.track_modified = false;
  StartHistory(program.undo, program.grid);
  return true;
}

bool ConfirmLoadOverChanges() {
  return !program.editor.track_modified ||
         AskQuestion("Load Track", {"Current track data will be lost!", "Are you sure you want to load another track?"},
                     "  Load  ", " Cancel ");
}

TrackWriteResult SaveProgramTrack(const std::string& path) {
  TrackWriteResult result = SaveTrackFile(path, ProgramTrackRecords(), ReadClock());
  if (result == TrackWriteResult::Written) program.editor.track_modified = false;
  return result;
}
