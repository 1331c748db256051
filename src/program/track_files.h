// The program's side of the track files: the records of `program` handed to
// loading and saving, the configuration at start-up, and the metadata of the
// empty track.
#pragma once
#include <string>
#include <vector>

#include "files/storage.h"

struct Program;

TrackRecords ProgramTrackRecords(Program& p);
LoadContext ProgramLoadContext(const Program& p);

// Start-up: reads plyme.cfg, handicap.cfg and the recent tracks from the home
// directory and gives the editor its display switches from them; a "tracks"
// folder that does not exist leaves `track_directory` where it was.
void ApplyConfiguration(Program& p);

// Start-up and new tracks: this program, today, the default author, and the
// storage format of the settings.
void PrepareEmptyTrackMetadata(Program& p);

// Loads into the program's records, clears the modified flag and starts a
// fresh undo history, so that no undo shows one track's grid under another
// track's name and format.  False when the file cannot be read (nothing changed).
// A file too short for a whole track says so in the status lines, for as
// long as a save's message holds them.  Interrupted saves of the folder met
// for the first time and left alone go to `refused_journals`.
bool LoadProgramTrack(Program& p, const std::string& path, std::vector<std::string>* refused_journals = nullptr);
constexpr const char* SHORT_TRACK_MESSAGE[] = {"Short file: part of the track", "kept from the one before"};
// Every way of loading asks this first: true when the track has no unsaved
// changes or the user agrees to lose them.  The caller redraws the screen.
bool ConfirmLoadOverChanges(const Program& p);
// Saves the program's track; only on success is the modified flag cleared and
// do the status lines say what was written where.  A companion kept though no
// track owns it is named in `leftover_companion`, interrupted saves left alone
// in `refused_journals`.
TrackWriteResult SaveProgramTrack(Program& p, const std::string& path, std::string* leftover_companion = nullptr,
                                  std::vector<std::string>* refused_journals = nullptr);
