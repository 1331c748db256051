// What becomes of a file once written or deleted beyond the file system.  On
// the desktop nothing: the disk keeps it.  In the browser the file system lives
// in memory, so the change goes on to the browser's storage, and a file the
// user made (anything outside the program's home directory) is also offered as
// a download.
#pragma once
#include <string>

#ifdef __EMSCRIPTEN__
void FileWritten(const std::string& path);
void FileDeleted(const std::string& path);
#else
inline void FileWritten(const std::string&) {}
inline void FileDeleted(const std::string&) {}
#endif
