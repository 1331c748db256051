// The work without a window never loads the window's libraries: the program
// does not link SDL2 or X11, and the window module comes in only when a window
// opens.  The dynamic loader reports every library it loads (LD_DEBUG=libs).
#include <gtest/gtest.h>

#include "files/track_file.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

TEST(WindowLibraries, CommandLineWorkAndHeadlessRunsLoadNoWindowLibrary) {
  ScratchDirectory scratch;
  const std::string track = scratch.path + "T.TRK";
  TrackGrid grid;
  grid.At(5, 5).track = 0x01;
  ASSERT_EQ(WriteTrackToFile(track, grid), TrackWriteResult::Written);
  const std::string script = scratch.path + "s.txt";
  ASSERT_TRUE(WriteFileAtomic(script, "key esc\nkey esc\n"));
  const std::vector<std::vector<std::string>> runs = {
      {"--hash", track},
      {"--check", track},
      {"--convert", track, scratch.path + "C.TRK", "--format", "raw"},
      {"--headless", "--script", script, track},
  };
  for (const std::vector<std::string>& arguments : runs) {
    SCOPED_TRACE(arguments.front());
    const PlymeRun run = RunPlyme(arguments, scratch.path, true, PLYME_BINARY, {"LD_DEBUG=libs"});
    EXPECT_NE(run.exit_code, -1);
    EXPECT_NE(run.output.find("libc.so"), std::string::npos) << "the loader said nothing";
    for (const char* window_library : {"libSDL2", "libX11", "plyme-window"})
      EXPECT_EQ(run.output.find(window_library), std::string::npos) << window_library;
  }
}

}  // namespace
