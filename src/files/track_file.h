// The game's 1802-byte track block and where it lies in track and replay files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/track_grid.h"
#include "platform/fs.h"

constexpr std::size_t TRACK_BLOCK_SIZE = 1802;
// The block without its trailing creator byte: the track's content proper.
constexpr std::size_t TRACK_BYTE_COUNT = 1801;
// Above the longest replay (65535 frames) and a track with its metadata block.
constexpr std::size_t MAX_TRACK_FILE_SIZE = 1 << 20;

// Reads the block that starts at `offset` of `data` into the grid, the
// background byte and `creator_marker`.  A byte past the end of the data is not
// read and the value it would replace stays as it was; every colour word is
// cleared (the metadata brings colours back).  Any byte value is taken as is.
void ReadTrackBlock(const Bytes& data, std::size_t offset, TrackGrid& grid);

// The block of the grid, TRACK_BLOCK_SIZE bytes.
Bytes WriteTrackBlock(const TrackGrid& grid);

// Offset of the track block inside a replay: 26 (form A), 24 (form B), or 0
// when neither header form fits the length.
std::size_t LocateReplayTrack(const Bytes& replay);
// The raced track's name stored at offset 13, lower-cased.
std::string ReplayTrackName(const Bytes& replay);

// True when the name ends in ".rpl" in any letter case.
bool IsReplayName(const std::string& path);

// Puts the grid's block into the replay in place, leaving its length, header
// and frame data untouched.  False, with nothing changed, when the replay
// fits neither header form.
bool WriteReplayTrack(Bytes& replay, const TrackGrid& grid);

// Reads the block of a track file (from offset 0) or of a replay (by its
// ".rpl" name).  False when the file cannot be read; the grid is then unchanged.
bool ReadTrackFromFile(const std::string& path, TrackGrid& grid);

// How writing a track to disk ended; everything but Written left the files
// that were there before as they were.
enum class TrackWriteResult { Written, WriteFailed, WriteProtected, ReplayMissing, ReplayLayoutUnknown, CompanionName };

// What the file `path` is to hold with the grid written into it: the
// existing replay with its block replaced for a ".rpl" name, a new 1802-byte
// track file for any other name.  Written when `content` was set.
TrackWriteResult TrackFileContent(const std::string& path, const TrackGrid& grid, Bytes& content);
// Writes that content.  Both are written atomically, so a
// failure leaves the previous file whole.
TrackWriteResult WriteTrackToFile(const std::string& path, const TrackGrid& grid);
// The message a dialog shows for a result other than Written.
const char* TrackWriteMessage(TrackWriteResult result);
