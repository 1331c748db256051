// Runs the real program headless from a script, in a fresh directory that
// holds an empty plyme.cfg and the built data files, and reports its exit code.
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
    for (const char* name : {"xlation.dat", "biggfx.tga", "latin1p.fnt", "handicap.cfg"}) {
      const std::string source = std::string(PLYME_HOME_DIR) + name;
      if (FileExists(source)) std::filesystem::copy_file(source, dir / name);
    }
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  int Run(const std::string& script, const std::string& track = "") {
    WriteFileAtomic((dir / "script.txt").string(), script);
    const std::string command = "cd '" + dir.string() + "' && PATH=/usr/bin:/bin '" + PLYME_BINARY +
                                "' --headless --script script.txt " + track + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir;
};
