#include "scenarios/scenario_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "files/track_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int TIME_LIMIT_SECONDS = 60;

}  // namespace

void EditorScenario::SetUp() {
  ASSERT_FALSE(home.empty());
  for (const char* name : {"plyme.cfg", "xlation.dat", "biggfx.tga", "latin1p.fnt", "handicap.cfg", "terrains.dat"}) {
    const std::string source = BuiltHomeDirectory() + name;
    if (FileExists(source)) fs::copy_file(source, home + name);
  }
}

int EditorScenario::Run(const std::string& script, const std::string& track) {
  // The about box greets every start and closes on any key (Ctrl-R, which only
  // redraws the grid, is one), then waits for the mouse buttons to be up.
  return RunAsWritten("key ctrl-r\nmouse -1 -1 none\n" + script, track);
}

int EditorScenario::RunAsWritten(const std::string& script, const std::string& track) {
  if (!WriteFileAtomic(home + "script.txt", script)) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (chdir(home.c_str()) != 0) _exit(127);
    // A script that leaves the editor waiting must not hang the tests.
    alarm(TIME_LIMIT_SECONDS);
    if (track.empty()) {
      execl(PLYME_BINARY, PLYME_BINARY, "--headless", "--script", "script.txt", static_cast<char*>(nullptr));
    } else {
      execl(PLYME_BINARY, PLYME_BINARY, "--headless", "--script", "script.txt", track.c_str(),
            static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TrackGrid EditorScenario::SavedTrack(const std::string& name) {
  TrackGrid grid;
  EXPECT_TRUE(ReadTrackFromFile(home + name, grid)) << name << " was not saved";
  return grid;
}

std::string Keys(const std::string& key, int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "key " + key + "\n";
  return lines;
}
