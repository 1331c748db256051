/*
 * Words the two status lines after a save and shows them for a limited time. The wording works
 * from the path, format and home folder alone; ShowSaveMessage takes these from the program and
 * the environment, converts the text for the font and sets the time until which it holds the
 * lines.
 */
#include "program/save_message.h"

#include <cstdlib>

#include "files/storage.h"
#include "files/track_file.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_drawing.h"
#include "ui/text_encoding.h"

namespace {

std::string FileNameOf(const std::string& path) { return path.substr(DirectoryOf(path).size()); }

// The folder without its closing separator, from "~" when it lies in `home`.
std::string ShownFolder(std::string folder, std::string home) {
  // A path without a directory means the current one, so the message can still name a folder.
  if (folder.empty()) folder = CurrentDirectory();
  // The size test keeps a lone separator, the root folder, from becoming an empty string.
  if (folder.size() > 1 && folder.back() == PATH_SEPARATOR) folder.pop_back();
  while (home.size() > 1 && home.back() == PATH_SEPARATOR) home.pop_back();
  // The character after the prefix must be a separator: with home "/home/user",
  // "/home/user/tracks" becomes "~/tracks", but "/home/user2" stays whole.
  if (home.size() > 1 && folder.compare(0, home.size(), home) == 0 &&
      (folder.size() == home.size() || folder[home.size()] == PATH_SEPARATOR))
    return "~" + folder.substr(home.size());
  return folder;
}

}  // namespace

SaveMessage SavedTrackMessage(const std::string& path, StorageFormat format, const std::string& home) {
  const std::string name = FileNameOf(path);
  SaveMessage message;
  // For a replay the storage format is not mentioned, whatever it is set to.
  if (IsReplayName(path)) {
    message.line1 = "Saved the track into " + name;
  } else {
    switch (format) {
      case StorageFormat::Raw: message.line1 = "Saved " + name + ", raw"; break;
      case StorageFormat::OneFile: message.line1 = "Saved " + name + ", one file"; break;
      case StorageFormat::BinarySplit:
      case StorageFormat::TextSplit:
        message.line1 = "Saved " + name + " + " + FileNameOf(CompanionFileName(path));
        break;
    }
  }
  message.line2 = "in " + ShownFolder(DirectoryOf(path), home);
  return message;
}

void ShowSaveMessage(Program& p, const std::string& path) {
  const char* home = std::getenv("HOME");
  const SaveMessage message = SavedTrackMessage(path, p.storage_format, home != nullptr ? home : "");
  // File names are bytes; the built-in font shows what they spell.
  WriteStatusMessage(ScreenPanelScene(p), ToBuiltInFontText(DecodeUtf8(message.line1)),
                     ToBuiltInFontText(DecodeUtf8(message.line2)));
  p.status_message_until = ReadClock() + SAVE_MESSAGE_SECONDS;
}
