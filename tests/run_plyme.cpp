/*
 * Forks a child whose two output streams share one pipe, and execs the program in it. The parent
 * drains that pipe to its end before it waits for the child, so long output cannot fill the pipe
 * and leave both waiting. A failed pipe or fork leaves the exit code at -1.
 */
#include "run_plyme.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/fs.h"

namespace {

constexpr int TIME_LIMIT_SECONDS = 60;

}  // namespace

PlymeRun RunPlyme(const std::vector<std::string>& arguments, const std::string& directory, bool built_home_on_path,
                  const std::string& binary, const std::vector<std::string>& environment) {
  PlymeRun run;
  std::string path = "/usr/bin:/bin";
  if (built_home_on_path) {
    std::string home = PLYME_HOME_DIR;
    home.pop_back();  // PATH entries name directories without the final separator
    path = home + ":" + path;
  }
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    dup2(pipe_ends[1], STDERR_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
    setenv("PATH", path.c_str(), 1);
    const std::string user_config = (directory.empty() ? CurrentDirectory() : WithTrailingSeparator(directory)) + "user-config";
    setenv("XDG_CONFIG_HOME", user_config.c_str(), 1);
    // Comes after the two setenv calls, so a caller's PATH or XDG_CONFIG_HOME replaces the
    // default.
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    // The pending alarm outlives execv; death by its signal fails WIFEXITED below, which leaves
    // -1.
    alarm(TIME_LIMIT_SECONDS);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  // While the parent still held this write end, read would never return 0.
  close(pipe_ends[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  close(pipe_ends[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  std::fputs(run.output.c_str(), stdout);
  return run;
}
