/*
 * Checks how arguments turn into either editor options, a command or an error text, first through
 * ParseCommandLine alone and then through the built program. A fault in parsing shows as a
 * non-empty error; the program reports a faulty command with exit code 2 and one line of output.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/file_test_support.h"
#include "platform/fs.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

// Words that belong to no option are joined with a space, so a track name with spaces needs no
// quotes.
TEST(CommandLine, EditorSettingsAndTrackName) {
  ParsedCommandLine parsed = ParseCommandLine({"--depth", "16", "my", "track"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.command, nullptr);
  EXPECT_EQ(parsed.options.depth, 16);
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_EQ(parsed.options.track_name, "my track");
}

// The script is opened during parsing already, so a missing one is a parse error and not a failure
// later in the run.
TEST(CommandLine, HeadlessNeedsAReadableScript) {
  std::string script = std::string(PLYME_SOURCE_DIR) + "CMakeLists.txt";  // any readable file
  ParsedCommandLine parsed = ParseCommandLine({"--headless", "--script", script, "T.TRK"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.script_path, script);
  EXPECT_EQ(parsed.options.track_name, "T.TRK");
  EXPECT_EQ(ParseCommandLine({"--headless"}).error, "--headless needs --script FILE");
  EXPECT_EQ(ParseCommandLine({"--headless", "--script", "/no/such/script"}).error,
            "cannot read the script /no/such/script");
  EXPECT_EQ(ParseCommandLine({"--headless", "--script"}).error, "--script needs FILE");
}

TEST(CommandLine, FaultsAreOneLine) {
  EXPECT_EQ(ParseCommandLine({"--frobnicate"}).error, "unknown option --frobnicate");
  EXPECT_EQ(ParseCommandLine({"--depth", "24"}).error, "--depth takes 16 or 32, not 24");
  ParsedCommandLine version = ParseCommandLine({"--version"});
  // Stops on null, because the next line reads through the pointer.
  ASSERT_NE(version.command, nullptr);
  EXPECT_STREQ(version.command->name, "--version");
}

TEST(CommandLine, FaultyArgumentsOfTheCommandsEndWithTwo) {
  REQUIRE_SHARED_TRACKS();
  ScratchDirectory scratch;
  const std::string track = SharedTracksDirectory() + "ZCT044.TRK";
  struct Case {
    std::vector<std::string> arguments;
    const char* written;  // a file that must not appear, or null
  } cases[] = {
      {{"--check"}, nullptr},
      {{"--check", "--json"}, nullptr},
      {{"--shot3d", track, scratch.path + "x.jpg"}, "x.jpg"},
      {{"--shot3d", track, scratch.path + "x"}, "x"},
      {{"--shot3d", track, scratch.path + "x.png.tga", "--view", "start"}, "x.png.tga"},
  };
  // The ending decides, not any part of the name: x.png.tga is refused although .png occurs in it.
  // A refused command must leave no picture behind, so the target is looked for afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const PlymeRun run = RunPlyme(c.arguments, "", true);
    EXPECT_EQ(run.exit_code, 2) << run.output;
    // Exactly one newline means a single message, without a usage text after it.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    if (c.written) {
      EXPECT_FALSE(FileExists(scratch.path + c.written));
    }
  }
  // Letter case is no fault.
  EXPECT_EQ(RunPlyme({"--shot3d", track, scratch.path + "y.PNG"}, "", true).exit_code, 0);
  EXPECT_TRUE(FileExists(scratch.path + "y.PNG"));
}

}  // namespace
