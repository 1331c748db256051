#include "app/title_bar.h"

#include <gtest/gtest.h>

namespace {

TEST(ComposeTitle, TitleOrFileNameWithAuthor) {
  struct Case {
    const char* title;
    const char* author;
    const char* file_name;
    std::string expected;
  };
  const Case cases[] = {
      {"Loop", "Ann", "", "Plyme 2.6.1 - Loop (by Ann)"},
      {"", "Ann", "LOOP.TRK", "Plyme 2.6.1 - LOOP.TRK (by Ann)"},
      {"  Loop  ", "  ", "LOOP.TRK", "Plyme 2.6.1 - Loop"},
      {"", "Ann", "", "Plyme 2.6.1"},
      {"   ", "", "   ", "Plyme 2.6.1"},
      // UTF-8 texts come out in the built-in font's code page 437.
      {"Caf\xC3\xA9", "J\xC5\x91zsef \xE4\xB8\xAD", "", "Plyme 2.6.1 - Caf\x82 (by J\x94zsef \xFE)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeTitle(c.title, c.author, c.file_name), c.expected) << c.title;
}

}  // namespace
