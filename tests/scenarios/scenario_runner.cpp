/*
 * Plays a script in the real editor: the text goes to script.txt in the home directory, the
 * program runs there headless, and tracks it saves are read back for comparison. The free
 * functions build newline-ended script lines, so their results can be joined with +.
 */
#include "scenarios/scenario_runner.h"

#include <filesystem>

#include "files/track_file.h"
#include "run_plyme.h"

namespace fs = std::filesystem;

void EditorScenario::SetUp() {
  // With an empty home the copies would land in the test's own working directory.
  ASSERT_FALSE(home.empty());
  for (const char* name : {"plyme.cfg", "xlation.dat", "biggfx.tga", "latin1p.fnt", "handicap.cfg", "terrains.dat",
                           "manual.txt"}) {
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
  // A killed run gives -1 too.
  if (!WriteFileAtomic(home + "script.txt", script)) return -1;
  std::vector<std::string> arguments{"--headless", "--script", "script.txt"};
  if (!track.empty()) arguments.push_back(track);
  return RunPlyme(arguments, home).exit_code;
}

// A failed read marks the test failed but does not stop it.
TrackGrid EditorScenario::SavedTrack(const std::string& name) {
  TrackGrid grid;
  EXPECT_TRUE(ReadTrackFromFile(home + name, grid)) << name << " was not saved";
  return grid;
}

// Keys("right", 2) gives two "key right" lines; a count of 0 gives an empty string.
std::string Keys(const std::string& key, int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "key " + key + "\n";
  return lines;
}

std::string Cell(int x, int y, const char* button) {
  return "cell " + std::to_string(x) + " " + std::to_string(y) + " " + button + "\n";
}

std::string Click(int x, int y, const char* button) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + " " + button + "\n";
}
