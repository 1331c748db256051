// Runs the real program headless from a script, in a fresh directory that
// holds an empty plyme.cfg, and reports its exit code.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/fs.h"

class PlymeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("plyme_ui_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    WriteFileAtomic((dir / "plyme.cfg").string(), std::string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  int Run(const std::string& script) {
    WriteFileAtomic((dir / "script.txt").string(), script);
    const std::string command = "cd '" + dir.string() + "' && PATH=/usr/bin:/bin '" + PLYME_BINARY +
                                "' --headless --script script.txt >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir;
};
