/*
 * Connects the program's shared state with the code that reads and writes track files and the
 * configuration. Loading and saving both go through ProgramTrackRecords and keep track_modified in
 * step, which ConfirmLoadOverChanges consults before a track is replaced.
 */
#include "app/track_files.h"

#include "analysis/nonstandard_content.h"
#include "app/program.h"
#include "app/save_message.h"
#include "app/screen_drawing.h"
#include "files/configuration.h"
#include "files/known_tracks.h"
#include "platform/calendar.h"
#include "platform/screen.h"
#include "ui/question_box.h"

TrackRecords ProgramTrackRecords() {
  return {program.grid, program.metadata, program.storage_format, program.current_file_name};
}

LoadContext ProgramLoadContext() {
  // The check reads program.catalog when it is called, so the catalogue must be loaded before a
  // track is.
  return {ReadClock(), REGISTRY_FILE_NAME, [](const TrackGrid& grid) {
            return FindNonStandardContent(grid, program.catalog).kind != STANDARD_CONTENT;
          }};
}

void ApplyConfiguration() {
  // A track folder that is not there (another machine's, or the page's
  // settings naming a desktop folder) leaves the dialogs where the program started.
  const std::string started_in = program.track_directory;
  ReadConfiguration(program.home_directory, program.settings, program.track_directory, program.cars);
  if (!DirectoryExists(program.track_directory)) program.track_directory = started_in;
  // The selected car and the editor's switches are set from the values just read, replacing
  // whatever they held.
  program.selected_car = program.cars.reference_car;
  program.editor.show_conflicts = program.settings.show_conflicts;
  program.editor.allow_conflicts = program.settings.allow_conflicts;
  program.editor.show_grid = program.settings.show_grid;
}

// Takes author and format from the settings, so ApplyConfiguration has to run first.
void PrepareEmptyTrackMetadata() {
  CalendarDate today = Today();
  CreationDate date{static_cast<std::int16_t>(today.year), static_cast<std::uint8_t>(today.month),
                    static_cast<std::uint8_t>(today.day)};
  program.metadata = NewTrackMetadata(program.settings.default_author, date, ReadClock());
  program.storage_format = program.settings.default_format;
}

bool LoadProgramTrack(const std::string& path) {
  const std::optional<LoadNotes> notes = LoadTrackFile(path, ProgramTrackRecords(), ProgramLoadContext());
  // A failed load returns before the modified flag and the undo history are touched here.
  if (!notes) return false;
  program.editor.track_modified = false;
  // One more state: undo goes back past the load to the grid before it.
  RecordSnapshot(program.undo, program.grid);
  // A short file still counts as loaded; the user only gets a message for SAVE_MESSAGE_SECONDS.
  if (notes->short_file) {
    WriteStatusMessage(ScreenPanelScene(), SHORT_TRACK_MESSAGE[0], SHORT_TRACK_MESSAGE[1]);
    program.status_message_until = ReadClock() + SAVE_MESSAGE_SECONDS;
  }
  return true;
}

bool ConfirmLoadOverChanges() {
  // An unmodified track gives true at once, without a question.
  return !program.editor.track_modified ||
         AskQuestion("Load Track", {"Current track data will be lost!", "Are you sure you want to load another track?"},
                     "  Load  ", " Cancel ");
}

TrackWriteResult SaveProgramTrack(const std::string& path, std::string* leftover_companion) {
  TrackWriteResult result = SaveTrackFile(path, ProgramTrackRecords(), ReadClock(), leftover_companion);
  // After any other result track_modified keeps its value, so unsaved changes are still asked
  // about.
  if (result == TrackWriteResult::Written) {
    program.editor.track_modified = false;
    ShowSaveMessage(path);
  }
  return result;
}
