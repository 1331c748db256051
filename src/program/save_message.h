// What the status lines say after a save: the file written (and its
// companion), in which form, and the folder it went to.
#pragma once
#include <string>

#include "files/storage_format.h"

struct Program;

struct SaveMessage {
  std::string line1;  // "Saved RING1.TRK, one file"
  std::string line2;  // "in ~/plyme-tracks"
};

// `path` is the file written; a folder inside `home` (the user's home folder,
// "" for none) is shown from "~".
SaveMessage SavedTrackMessage(const std::string& path, StorageFormat format, const std::string& home);

// The seconds the message holds the status lines before the pointer's cell
// may take them back.
constexpr double SAVE_MESSAGE_SECONDS = 3.0;

// Shows the message of a save of `path` in the program's status lines.
void ShowSaveMessage(Program& p, const std::string& path);
