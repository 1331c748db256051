// Written and deleted files go on to the page (web/storage.js), which keeps
// them in the browser's storage and offers the user's files as downloads.
#include <emscripten.h>

#include "platform/stored_files.h"

EM_JS(void, ReportFileChange, (const char* path, bool written), {
  Module.plymeFileChanged(UTF8ToString(path), written);
});

void FileWritten(const std::string& path) { ReportFileChange(path.c_str(), true); }

void FileDeleted(const std::string& path) { ReportFileChange(path.c_str(), false); }
