// A folder of tracks from anyone (a pack from a forum) is opened and saved in:
// whatever journals, temporaries and links it holds, nothing outside it and
// none of the files a person made are touched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "../../fuzz/folder_snapshot.h"
#include "files/file_test_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* JOURNAL = ".plyme-journal-00000001deadbeef";
constexpr const char* PAYLOAD = ".plyme-00000001deadbeef-0";
constexpr const char* OTHER_TEMPORARY = ".plyme-00000002deadbeef-0";

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  // Old enough that no clean-up waits for its writer.
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

std::string Inode(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? std::to_string(st.st_ino) : "0";
}

std::string Field(const std::string& text) { return text + '\0'; }

// A journal of the earlier form: kind, source, target.
std::string EarlierJournal(const std::string& kind, const std::string& from, const std::string& to) {
  return Field("plyme journal 1") + Field(kind) + Field(from) + Field(to) + Field("end");
}

// A journal of the present form: kind, source and its inode, target and its inode.
std::string Journal(const std::string& kind, const std::string& from, const std::string& from_inode,
                    const std::string& to, const std::string& to_inode) {
  return Field("plyme journal 2") + Field(kind) + Field(from) + Field(from_inode) + Field(to) + Field(to_inode) +
         Field("end");
}

// outside/ holds a person's files; pack/ is the folder opened, with a track and
// companion of the person's own, a note and the payload a journal would move.
struct HostileFolder {
  ScratchDirectory scratch;
  std::string outside = scratch.path + "outside/", pack = scratch.path + "pack/";

  HostileFolder() {
    fs::create_directories(outside);
    fs::create_directories(pack);
    Write(outside + "victim.conf", "keep me");
    Write(outside + ".bashrc", "export KEEP=1");
    Session mine;
    mine.metadata.title = "mine";
    EXPECT_EQ(mine.Save(pack + "MINE.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
    Write(pack + "notes.txt", "my notes");
    Write(pack + PAYLOAD, "payload");
    Write(pack + OTHER_TEMPORARY, "payload");
  }
};

// Opens a track of the folder and saves a new one there, as the editor does.
void OpenAndSaveIn(const std::string& folder) {
  Session s;
  EXPECT_TRUE(s.Load(folder + "MINE.TRK"));
  s.metadata.title = "new";
  EXPECT_EQ(s.Save(folder + "NEW.TRK", StorageFormat::TextSplit), TrackWriteResult::Written);
}

TEST(HostileFolder, JournalsThatNameAnythingButTheirOwnFilesAreLeftAlone) {
  struct Case {
    const char* what;
    std::string (*journal)(const HostileFolder&);
  };
  const Case cases[] = {
      {"deletes a file outside by its full path",
       [](const HostileFolder& f) { return EarlierJournal("D", "", f.outside + "victim.conf"); }},
      {"renames its payload over a file outside",
       [](const HostileFolder& f) { return EarlierJournal("R", f.pack + PAYLOAD, f.outside + ".bashrc"); }},
      {"deletes by a path relative to the folder",
       [](const HostileFolder&) { return EarlierJournal("D", "", "../outside/victim.conf"); }},
      {"renames its payload over a file outside, present form",
       [](const HostileFolder& f) {
         return Journal("R", PAYLOAD, Inode(f.pack + PAYLOAD), "../outside/victim.conf",
                        Inode(f.outside + "victim.conf"));
       }},
      {"deletes the person's companion, not knowing which file it is",
       [](const HostileFolder&) { return Journal("D", "", "0", "MINE.smd", "12345"); }},
      {"deletes the person's track, no companion",
       [](const HostileFolder& f) { return Journal("D", "", "0", "MINE.TRK", Inode(f.pack + "MINE.TRK")); }},
      {"moves the temporary of another save",
       [](const HostileFolder& f) {
         return Journal("R", OTHER_TEMPORARY, Inode(f.pack + OTHER_TEMPORARY), "MINE.TRK", Inode(f.pack + "MINE.TRK"));
       }},
      {"moves its payload over a file that is no track",
       [](const HostileFolder& f) {
         return Journal("R", PAYLOAD, Inode(f.pack + PAYLOAD), "notes.txt", Inode(f.pack + "notes.txt"));
       }},
      {"moves its payload over the person's track, not knowing which file it is",
       [](const HostileFolder& f) { return Journal("R", PAYLOAD, Inode(f.pack + PAYLOAD), "MINE.TRK", "777"); }},
      {"is no journal at all", [](const HostileFolder&) { return std::string("\x01\x02garbage\0\0end", 14); }},
      {"was cut off", [](const HostileFolder& f) {
         const std::string whole = Journal("D", "", "0", "MINE.smd", Inode(f.pack + "MINE.smd"));
         return whole.substr(0, whole.size() - 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostileFolder folder;
    Write(folder.pack + JOURNAL, c.journal(folder));
    const FolderSnapshot before = TakeFolderSnapshot(folder.scratch.path);
    OpenAndSaveIn(folder.pack);
    // The save's own pair is new; the temporary of a save no journal names
    // any more is cleaned up, the payload of the journal left alone is kept.
    EXPECT_EQ(ChangedEntries(before, TakeFolderSnapshot(folder.scratch.path)),
              (std::vector<std::string>{std::string("-pack/") + OTHER_TEMPORARY, "+pack/NEW.TRK", "+pack/NEW.smd"}));
  }
}

TEST(HostileFolder, AJournalLeftAloneIsReportedOnce) {
  HostileFolder folder;
  Write(folder.pack + JOURNAL, Journal("D", "", "0", "MINE.smd", "12345"));
  EXPECT_EQ(FinishInterruptedWrites(folder.pack), std::vector<std::string>{folder.pack + JOURNAL});
  EXPECT_EQ(FinishInterruptedWrites(folder.pack), std::vector<std::string>{});
  OpenAndSaveIn(folder.pack);
  EXPECT_TRUE(FileExists(folder.pack + JOURNAL));
}

// Only files of the program's exact temporary form are cleaned up, and of
// those only the ones no journal and no living writer needs.
TEST(HostileFolder, LookAlikeTemporariesSurvive) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  const char* survivors[] = {".plyme-notes", "race.plyme-tmp-backup.trk", ".plyme-AbC123", "T.TRK.plyme-tmp-x1y2z3",
                             ".plyme-00000001deadbeef-0.trk", ".plyme-00000001DEADBEEF-0", ".plyme-00000001deadbee-0",
                             ".plyme-journal-old",
                             // an unreadable journal, and the temporary it names
                             ".plyme-journal-00000003deadbeef", ".plyme-00000003deadbeef-0",
                             // a writer at work holds this one
                             ".plyme-00000004deadbeef-1"};
  for (const char* name : survivors) Write(dir + name, "partial");
  Write(dir + ".plyme-journal-00000003deadbeef", "\x7f\x45garbage");
  const int writer = ::open((dir + ".plyme-00000004deadbeef-1").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  // Left by writers that died.
  Write(dir + ".plyme-00000005deadbeef-0", "partial");
  Write(dir + ".plyme-00000005deadbeef-9", "partial");
  Session s;
  ASSERT_EQ(s.Save(dir + "T.TRK", StorageFormat::TextSplit), TrackWriteResult::Written);
  std::vector<std::string> expected(std::begin(survivors), std::end(survivors));
  expected.insert(expected.end(), {"T.TRK", "T.smd"});
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
  ::close(writer);
}

// The folder of the task: a hostile journal, a companion linked to a file
// outside and look-alike temporaries; opened, then saved in every format.
TEST(HostileFolder, OpenedAndSavedInEveryFormatTouchesNothingOutsideNorThePersonsFiles) {
  HostileFolder folder;
  Write(folder.pack + JOURNAL, EarlierJournal("D", "", folder.outside + "victim.conf"));
  Write(folder.pack + ".plyme-notes", "my other notes");
  Write(folder.pack + "race.plyme-tmp-backup.trk", "my backup");
  fs::create_symlink("../outside/victim.conf", folder.pack + "LINKED.smd");
  Session pack_track;
  const FolderSnapshot before = TakeFolderSnapshot(folder.scratch.path);
  for (StorageFormat format : {StorageFormat::BinarySplit, StorageFormat::TextSplit, StorageFormat::OneFile,
                               StorageFormat::Raw}) {
    SCOPED_TRACE(static_cast<int>(format));
    ASSERT_TRUE(pack_track.Load(folder.pack + "MINE.TRK"));
    EXPECT_EQ(pack_track.Save(folder.pack + "LINKED.TRK", format), TrackWriteResult::Written);
    if (format == StorageFormat::BinarySplit || format == StorageFormat::TextSplit) {
      EXPECT_FALSE(fs::is_symlink(folder.pack + "LINKED.smd"));
      ASSERT_TRUE(pack_track.Load(folder.pack + "LINKED.TRK"));
      EXPECT_EQ(pack_track.metadata.title, "mine");
    }
  }
  // The link made way for the track's own companion, which the last save
  // (Raw) removed again as stale; the file it pointed to is as it was.
  EXPECT_EQ(ChangedEntries(before, TakeFolderSnapshot(folder.scratch.path)),
            (std::vector<std::string>{"-pack/.plyme-00000002deadbeef-0", "-pack/LINKED.smd", "+pack/LINKED.TRK"}));
}

}  // namespace
