/*
 * Starts a program with its three standard streams on /dev/null, then polls it every 5 ms until it
 * ends or its time is up. Only a normal exit yields the program's own code; a death by signal
 * gives -1, like a failed start.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

int RunProgram(const std::vector<std::string>& arguments, double time_limit_seconds) {
  if (arguments.empty() || arguments[0].empty()) return -1;
  std::vector<char*> argv;
  // These pointers borrow the caller's strings, which outlive the spawn call.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;

  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1 + (-0.8) = 0.2.
    double elapsed = (now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9;
    if (elapsed > time_limit_seconds) {
      kill(pid, SIGKILL);
      // This wait blocks until the killed child is collected, so it does not stay a zombie.
      waitpid(pid, &status, 0);
      return -1;
    }
    timespec pause{0, 5'000'000};
    nanosleep(&pause, nullptr);
  }
}

bool CanRunPrograms() { return true; }
