#include "scenarios/scenario_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "files/track_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int TIME_LIMIT_SECONDS = 60;

}  // namespace

PlymeRun RunPlyme(const std::string& directory, const std::vector<std::string>& arguments) {
  PlymeRun run;
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return run;
  std::vector<char*> argv{const_cast<char*>(PLYME_BINARY)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    if (chdir(directory.c_str()) != 0) _exit(127);
    setenv("PATH", "/usr/bin:/bin", 1);
    alarm(TIME_LIMIT_SECONDS);
    execv(PLYME_BINARY, argv.data());
    _exit(127);
  }
  close(pipe_ends[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  close(pipe_ends[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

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
  std::vector<std::string> arguments{"--headless", "--script", "script.txt"};
  if (!track.empty()) arguments.push_back(track);
  const PlymeRun run = RunPlyme(home, arguments);
  std::fputs(run.output.c_str(), stdout);
  return run.exit_code;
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
