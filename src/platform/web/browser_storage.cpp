// Written and deleted files go on to the page (web/storage.js), which keeps
// them in the browser's storage and offers the user's files as downloads.
#include <emscripten.h>
#include <sys/stat.h>

#include "platform/stored_files.h"

namespace {

// Emscripten's file system starts with a file mask of 0777, under which every
// new file would have no permissions at all (unreadable, and so neither kept
// nor offered); the usual 022 gives what a desktop gives.
const mode_t USUAL_FILE_MASK = [] {
  ::umask(022);
  return mode_t{022};
}();

}  // namespace

EM_JS(void, ReportFileChange, (const char* path, bool written), {
  Module.plymeFileChanged(UTF8ToString(path), written);
});

void FileWritten(const std::string& path) { ReportFileChange(path.c_str(), true); }

void FileDeleted(const std::string& path) { ReportFileChange(path.c_str(), false); }
