/*
 * Joins the file routines to the program's state: configuration, the metadata of an empty track,
 * loading and saving. Load and save hand over the same records and, once they succeed, bring the
 * modified flag and status lines up to date; a load also updates the recent list and the undo
 * history. ApplyConfiguration has to run before PrepareEmptyTrackMetadata for the configured
 * author and format to be used.
 */
#include "program/track_files.h"

#include "analysis/nonstandard_content.h"
#include "files/configuration.h"
#include "files/known_tracks.h"
#include "files/recent_tracks.h"
#include "platform/calendar.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/save_message.h"
#include "program/screen_drawing.h"
#include "ui/question_box.h"

TrackRecords ProgramTrackRecords(Program& p) {
  return {p.grid, p.metadata, p.storage_format, p.current_file_name};
}

LoadContext ProgramLoadContext(const Program& p) {
  // The check holds the catalogue by reference, so the context must not be used after the
  // program's state is gone.
  return {ReadClock(), REGISTRY_FILE_NAME, [&catalog = p.catalog](const TrackGrid& grid) {
            return FindNonStandardContent(grid, catalog).kind != STANDARD_CONTENT;
          }};
}

void ApplyConfiguration(Program& p) {
  // A track folder that is not there (another machine's, or the page's
  // settings naming a desktop folder) leaves the dialogs where the program started.
  const std::string started_in = p.track_directory;
  ReadConfiguration(p.home_directory, p.settings, p.track_directory, p.cars);
  if (!DirectoryExists(p.track_directory)) p.track_directory = started_in;
  // Follows the read because the reference car comes with the car list; the editor's three
  // switches are likewise copies of the settings just read.
  p.selected_car = p.cars.reference_car;
  p.editor.show_conflicts = p.settings.show_conflicts;
  p.editor.allow_conflicts = p.settings.allow_conflicts;
  p.editor.show_grid = p.settings.show_grid;
  // Without a home directory the list stays as it is and nothing is read.
  if (!p.home_directory.empty()) p.recent_tracks = ReadRecentTracks(p.home_directory);
}

void PrepareEmptyTrackMetadata(Program& p) {
  CalendarDate today = Today();
  CreationDate date{static_cast<std::int16_t>(today.year), static_cast<std::uint8_t>(today.month),
                    static_cast<std::uint8_t>(today.day)};
  p.metadata = NewTrackMetadata(p.settings.default_author, date, ReadClock());
  p.storage_format = p.settings.default_format;
}

bool LoadProgramTrack(Program& p, const std::string& path, std::vector<std::string>* refused_journals) {
  const std::optional<LoadNotes> notes = LoadTrackFile(path, ProgramTrackRecords(p), ProgramLoadContext(p));
  // A failed load leaves the modified flag, recent list and undo history alone, and does not fill
  // refused_journals.
  if (!notes) return false;
  if (refused_journals) *refused_journals = notes->refused_journals;
  p.editor.track_modified = false;
  // Offered first by the next Load dialog; kept on disk where the home
  // directory is a folder of its own (not the current directory).
  const std::string full_path = path.starts_with(PATH_SEPARATOR) ? path : CurrentDirectory() + path;
  // Uses the full path, so the entry still leads to the file when the program is next started from
  // another folder.
  p.recent_tracks = WithRecentTrack(p.recent_tracks, full_path);
  if (!p.home_directory.empty()) WriteRecentTracks(p.home_directory, p.recent_tracks);
  // One more state: undo goes back past the load to the grid before it.
  RecordSnapshot(p.undo, p.grid);
  if (notes->short_file) {
    WriteStatusMessage(ScreenPanelScene(p), SHORT_TRACK_MESSAGE[0], SHORT_TRACK_MESSAGE[1]);
    // Holds the short-file message as long as a save message, so that the status of the pointer's
    // cell does not replace it at once.
    p.status_message_until = ReadClock() + SAVE_MESSAGE_SECONDS;
  }
  return true;
}

bool ConfirmLoadOverChanges(const Program& p) {
  // An unmodified track short-circuits to true, and the question box never opens.
  return !p.editor.track_modified ||
         AskQuestion("Load Track", {"Current track data will be lost!", "Are you sure you want to load another track?"},
                     "  Load  ", " Cancel ");
}

TrackWriteResult SaveProgramTrack(Program& p, const std::string& path, std::string* leftover_companion,
                                  std::vector<std::string>* refused_journals) {
  TrackWriteResult result =
      SaveTrackFile(path, ProgramTrackRecords(p), ReadClock(), leftover_companion, refused_journals);
  // Any other result keeps the track marked as modified, so a later load still asks before
  // replacing it.
  if (result == TrackWriteResult::Written) {
    p.editor.track_modified = false;
    ShowSaveMessage(p, path);
  }
  return result;
}
