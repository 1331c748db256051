/*
 * Runs real programs through RunProgram and checks that arguments arrive unchanged and that
 * failures are told apart from exit codes.
 */
#include "platform/child_process.h"

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "test_support.h"

namespace {

TEST(RunProgram, PassesEachArgumentLiterallyWithoutAShell) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  // A name a shell would split, expand and run.
  std::string tricky = dir + "a b; touch pwned $(id) `id` *.txt";
  EXPECT_EQ(RunProgram({"touch", tricky}, 10), 0);
  EXPECT_TRUE(FileExists(tricky));
  // A shell would have run touch in its working directory, so both places are checked.
  EXPECT_FALSE(FileExists(dir + "pwned"));
  EXPECT_FALSE(FileExists("pwned"));
}

TEST(RunProgram, ReportsExitCodesMissingProgramsAndTimeouts) {
  EXPECT_EQ(RunProgram({"false"}, 10), 1);
  EXPECT_EQ(RunProgram({"no-such-program-plyme"}, 10), -1);
  EXPECT_EQ(RunProgram({}, 10), -1);
  // The limit is in seconds; running out of time gives -1, like a program that cannot start.
  EXPECT_EQ(RunProgram({"sleep", "10"}, 0.2), -1);
}

}  // namespace
