// The finishing of interrupted saves and the clean-up of temporaries, over a
// folder of any contents: each part of the input is one entry of the folder
// (its first byte picks the name from a table of the program's own names,
// look-alikes and a person's files, its second what it is: a file, a link to
// a file outside, a folder), the rest its content.  "#N" in the content of a
// journal stands for the file number of entry N when that is a temporary, so
// journals that check out are made too.  Whatever the folder holds, nothing
// outside it is touched, no file but the program's own temporaries and
// journals changes or goes, and a new file is a track or companion.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "folder_snapshot.h"
#include "fuzz_input.h"
#include "platform/journal.h"
#include "platform/replacement_names.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const char* const NAMES[] = {
    ".plyme-journal-00000001deadbeef", ".plyme-journal-00000002deadbeef", ".plyme-00000001deadbeef-0",
    ".plyme-00000001deadbeef-1",       ".plyme-00000001deadbeef-2",       ".plyme-00000002deadbeef-0",
    "MINE.TRK",                        "MINE.smd",                        "OTHER.trk",
    "notes.txt",                       ".plyme-notes",                    "race.plyme-tmp-backup.trk",
    ".plyme-AbC123",                   ".plyme-journal-old",              "sub",
    ".plyme-journal-00000003DEADBEEF",
};
constexpr std::size_t NAME_COUNT = sizeof NAMES / sizeof NAMES[0];
constexpr std::size_t MAX_ENTRIES = 12;

enum class Kind { File, LinkOutside, LinkInside, Folder };

bool IsProgramFile(const std::string& name) { return !TemporaryId(name).empty() || !JournalId(name).empty(); }

// Journal texts with "#N" made the file number of temporary N.
std::string WithInodes(const std::string& text, const std::string& pack) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      const std::string name = NAMES[(text[i + 1] - '0') % NAME_COUNT];
      struct stat st;
      out += !TemporaryId(name).empty() && ::lstat((pack + name).c_str(), &st) == 0 ? std::to_string(st.st_ino) : "0";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void Make(const std::string& pack, const std::string& name, Kind kind, const std::string& content) {
  const std::string path = pack + name;
  std::error_code ignored;
  if (fs::symlink_status(path, ignored).type() != fs::file_type::not_found) return;  // the first part of a name wins
  switch (kind) {
    case Kind::File: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      if (fd < 0) return;
      FUZZ_REQUIRE(::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()));
      ::close(fd);
      break;
    }
    case Kind::LinkOutside: fs::create_symlink("../outside/victim.conf", path, ignored); break;
    case Kind::LinkInside: fs::create_symlink("MINE.TRK", path, ignored); break;
    case Kind::Folder:
      fs::create_directory(path, ignored);
      Make(path + "/", "MINE.TRK", Kind::File, content);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder scratch("journal");
  const std::string root = scratch.path, pack = root + "pack/", outside = root + "outside/";
  fs::remove_all(pack);
  fs::remove_all(outside);
  fs::create_directories(pack);
  fs::create_directories(outside);
  Make(outside, "victim.conf", Kind::File, "a person's file outside");
  Make(outside, ".plyme-00000001deadbeef-0", Kind::File, "outside, of the program's form");

  // Every other file first, then the journals, which may name their numbers.
  const std::vector<Bytes> parts = SplitInput(data, size, MAX_ENTRIES);
  for (int journals = 0; journals < 2; ++journals) {
    for (const Bytes& part : parts) {
      if (part.size() < 2) continue;
      const std::string name = NAMES[part[0] % NAME_COUNT];
      if (!JournalId(name).empty() != (journals == 1)) continue;
      const std::string content(part.begin() + 2, part.end());
      Make(pack, name, static_cast<Kind>(part[1] % 4), journals ? WithInodes(content, pack) : content);
    }
  }
  const FolderSnapshot before = TakeFolderSnapshot(root);

  // From the folder's parent by a relative path, or from elsewhere by the full one.
  const bool relative = size > 0 && data[0] % 2;
  const fs::path working = fs::current_path();
  fs::current_path(relative ? root : outside);
  const std::string folder = relative ? "pack/" : pack;
  const std::vector<std::string> reported = FinishInterruptedWrites(folder);
  // A journal left alone is told once only.
  FUZZ_REQUIRE(FinishInterruptedWrites(folder).empty());
  for (const std::string& path : reported) FUZZ_REQUIRE(path.starts_with(folder) && fs::exists(fs::symlink_status(path)));
  fs::current_path(working);

  const FolderSnapshot after = TakeFolderSnapshot(root);
  for (const auto& [entry, was] : before) {
    const bool own = entry.starts_with("pack/") && entry.find('/', 5) == std::string::npos &&
                     IsProgramFile(entry.substr(5)) && was.starts_with("file:");
    if (!own) FUZZ_REQUIRE(after.count(entry) && after.at(entry) == was);
  }
  for (const auto& [entry, now] : after) {
    if (before.count(entry)) continue;
    // A new file came from a temporary of a journal that checked out.
    FUZZ_REQUIRE(entry.starts_with("pack/") && entry.find('/', 5) == std::string::npos);
    FUZZ_REQUIRE(IsJournalTargetName(entry.substr(5)) && now.starts_with("file:"));
    bool from_a_temporary = false;
    for (const auto& [earlier, was] : before)
      from_a_temporary |= earlier.starts_with("pack/") && !TemporaryId(earlier.substr(5)).empty() && was == now;
    FUZZ_REQUIRE(from_a_temporary);
  }
  return 0;
}
