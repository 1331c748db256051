#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_support.h"

namespace {

TEST(HashCommand, PrintsOneLineAFileAndFailsOnUnreadableFiles) {
  REQUIRE_SHARED_TRACKS();
  std::string dir = SharedTracksDirectory();
  std::ostringstream out, errors;
  EXPECT_EQ(HashCommand({dir + "ZCT070.TRK", dir + "gan_dup.rpl"}, out, errors), 0);
  EXPECT_EQ(out.str(), "0524509B  " + dir + "ZCT070.TRK\nF9D2334C  " + dir + "gan_dup.rpl\n");
  EXPECT_EQ(errors.str(), "");

  std::ostringstream out2, errors2;
  EXPECT_EQ(HashCommand({dir + "NO_SUCH.TRK", dir, dir + "ZCT82.TRK"}, out2, errors2), 1);
  EXPECT_EQ(out2.str(), "63F17831  " + dir + "ZCT82.TRK\n");
  EXPECT_EQ(errors2.str(), "plyme: cannot read " + dir + "NO_SUCH.TRK\nplyme: cannot read " + dir + "\n");
}

}  // namespace
