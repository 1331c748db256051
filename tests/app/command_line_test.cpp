/*
 * Feeds argument lists, without the program's name, to ParseCommandLine and checks the options,
 * the command and the error it returns. A successful parse leaves the error empty, and a faulty
 * one puts a single message there.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

// Words that belong to no option are joined with one space into the track name, so "my" and
// "track" give "my track".
TEST(CommandLine, EditorSettingsAndTrackName) {
  ParsedCommandLine parsed = ParseCommandLine({"--depth", "16", "my", "track"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.command, nullptr);
  EXPECT_EQ(parsed.options.depth, 16);
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_EQ(parsed.options.track_name, "my track");
}

TEST(CommandLine, HeadlessNeedsAReadableScript) {
  std::string script = std::string(PLYME_SOURCE_DIR) + "CMakeLists.txt";  // any readable file
  ParsedCommandLine parsed = ParseCommandLine({"--headless", "--script", script, "T.TRK"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.script_path, script);
  EXPECT_EQ(parsed.options.track_name, "T.TRK");
  EXPECT_EQ(ParseCommandLine({"--headless"}).error, "--headless needs --script FILE");
  // The script's readability is tested during parsing, so a bad path is reported before anything
  // runs.
  EXPECT_EQ(ParseCommandLine({"--headless", "--script", "/no/such/script"}).error,
            "cannot read the script /no/such/script");
  // The missing value is reported ahead of the rule that --headless needs a script.
  EXPECT_EQ(ParseCommandLine({"--headless", "--script"}).error, "--script needs FILE");
}

TEST(CommandLine, FaultsAreOneLine) {
  EXPECT_EQ(ParseCommandLine({"--frobnicate"}).error, "unknown option --frobnicate");
  EXPECT_EQ(ParseCommandLine({"--depth", "24"}).error, "--depth takes 16 or 32, not 24");
  ParsedCommandLine version = ParseCommandLine({"--version"});
  // Stops here on null, since the next line dereferences the command.
  ASSERT_NE(version.command, nullptr);
  EXPECT_STREQ(version.command->name, "--version");
}

}  // namespace
