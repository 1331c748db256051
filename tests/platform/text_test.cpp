/*
 * Pins down the text helpers: trimming takes just the blanks it is told to, and case handling
 * changes ASCII letters while leaving other bytes alone.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, TrimmedRemovesOnlyTheBlanksNamedAtEitherEnd) {
  EXPECT_EQ(Trimmed("  Road  "), "Road");
  EXPECT_EQ(Trimmed("   "), "");
  EXPECT_EQ(Trimmed(""), "");
  EXPECT_EQ(Trimmed(" a b "), "a b");
  EXPECT_EQ(Trimmed("\tname \t"), "\tname \t");  // spaces only by default
  EXPECT_EQ(Trimmed("\tname \t", " \t"), "name");
  EXPECT_EQ(Trimmed(" \r\nkey = v\v\f", WHITE_SPACE), "key = v");
}

TEST(Text, LetterCaseIsThatOfAscii) {
  EXPECT_EQ(Lowered("ZCT070.TRK"), "zct070.trk");
  EXPECT_EQ(Lowered("\xC3\x84rger"), "\xC3\x84rger");  // other bytes stay
  EXPECT_TRUE(EndsWithIgnoringCase("ZCT070.TRK", ".trk"));
  EXPECT_TRUE(EndsWithIgnoringCase("a.rpl", ".RPL"));
  // A suffix longer than the text is a plain mismatch, and must not lead to reading before its
  // start.
  EXPECT_FALSE(EndsWithIgnoringCase("trk", ".trk"));
  EXPECT_FALSE(EndsWithIgnoringCase("a.trk.bak", ".trk"));
}

}  // namespace
