// File services: existence, length, whole-file reads, atomic writes, directory
// listing, the working directory and the program's own directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Directory texts are empty (the current directory) or end in this separator.
constexpr char PATH_SEPARATOR = '/';

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// -1 when the file does not exist.
long long FileLength(const std::string& path);
// Every reader names the most it takes of its kind of file; this one serves
// the program's own data files (the sprite sheet is the largest of them).
constexpr std::size_t MAX_DATA_FILE_SIZE = std::size_t{64} << 20;

// The whole file, or nothing when it cannot be read, is no regular file (a
// FIFO or a device would block or never end) or is longer than `max_size`.
std::optional<Bytes> ReadWholeFile(const std::string& path, std::size_t max_size = MAX_DATA_FILE_SIZE);
// The whole of an open file, as above; the descriptor stays open.
std::optional<Bytes> ReadOpenFile(int fd, std::size_t max_size);
// True when the path itself is a symbolic link.
bool IsSymbolicLink(const std::string& path);

// One file of a replacement: its new content, or none to delete it.  A file
// that does not follow links replaces a link of its name by a regular file and
// a file with further hard links by one of its own, instead of writing to the
// file they share.
struct FileReplacement {
  std::string path;
  std::optional<Bytes> data;
  bool follow_links = true;
};

// Replaces (or deletes) the files so that they end all new or all as they
// were, also when the program dies half way.  Each new content is written
// and flushed beside its target under a temporary name; with more than one
// step (all in one folder) a journal in that folder then lists the steps, and
// only after it is on disk do the renames start.  A symbolic link is written
// through to its target; a file with further hard links is rewritten in place
// so that every name keeps seeing it.  False on any failure, with nothing
// changed: a target that is a directory, is write-protected or cannot be
// written in full fails before any file is touched.  Each folder written in
// is held (FolderLock) throughout, and what an earlier run left half done
// there is finished first.
bool ReplaceFiles(const std::vector<FileReplacement>& files);
// One file replaced as above.
bool WriteFileAtomic(const std::string& path, const Bytes& data);
bool WriteFileAtomic(const std::string& path, const std::string& data);

// True when the file (through links) exists and may not be written: nobody
// has write permission on it (a file marked read-only, which the super-user
// could still write), or this user has none.
bool IsWriteProtected(const std::string& path);

// Completes the replacements in `directory` that a crash or a kill left with
// their journal on disk, and removes the temporaries nobody needs any more.
// Only files of the program's own exact names are ever removed, and a journal
// is carried out only when it names the folder's own tracks and companions,
// its own temporaries, and the very files it found, and when no living
// process holds it.  Any other journal is left alone with its temporaries;
// the first time this process meets one it says so on the console, and it is
// among the paths returned.
std::vector<std::string> FinishInterruptedWrites(const std::string& directory);
bool DeleteFile(const std::string& path);

// A new directory that only this user may enter, in the system's folder for
// temporary files (TMPDIR, else /tmp), for files a program started from here
// reads and writes.  Its path holds only letters, digits and "/._-", so that
// no such program can take any part of it for a pattern or an option (a
// TMPDIR with other characters is passed over).  Ends in PATH_SEPARATOR; ""
// when none can be made.
std::string MakePrivateDirectory();
// Deletes the directory with every file in it.
void RemovePrivateDirectory(const std::string& directory);

// On case-sensitive systems a name that does not exist as typed is looked up
// without regard to letter case within its directory.  Returns the path that
// exists, or `path` itself when nothing matches.
std::string ResolvePathCase(const std::string& path);

// The directory part of a path, up to and including its last separator.
std::string DirectoryOf(const std::string& path);

struct DirectoryEntry {
  std::string name;
  bool is_directory = false;
};
// Every entry except "." (".." included), hidden entries left out.
std::vector<DirectoryEntry> ListDirectory(const std::string& directory);

// Makes the directory and those above it that are missing; true when it is
// there afterwards.
bool MakeDirectories(const std::string& path);

// Both end in PATH_SEPARATOR.
std::string CurrentDirectory();
std::string ProgramDirectory();
// Where the program reads one of its data files: in `home_directory` when it
// is there (in any letter case), else in the program's own folder, which
// holds the copies that come with it; the home's name when neither has it.
std::string DataFilePath(const std::string& home_directory, const std::string& file_name);
// Appends PATH_SEPARATOR when the text is not empty and does not end in one.
std::string WithTrailingSeparator(const std::string& directory);
