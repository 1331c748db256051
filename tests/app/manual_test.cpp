// The manual's line rules, on made-up manuals and on the one the program ships.
#include "screens/manual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/command_table.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

ManualLines Numbered(int count) {
  ManualLines lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

TEST(Manual, LinesEndAtCrLfOrEitherAloneAndAreCutTo72Characters) {
  const std::string long_line(100, 'x');
  const ManualLines lines = ParseManual(AsBytes("one\r\ntwo\nthree\rfour\r\n\r\n" + long_line));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "one");
  EXPECT_EQ(lines[3], "four");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], std::string(72, 'x'));
  // Characters, not bytes: 80 letters e-acute keep 72 of them.
  std::string accents;
  for (int i = 0; i < 80; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(ParseManual(AsBytes(accents))[0].size(), 144u);
}

TEST(Manual, LinesPast1500AreIgnored) {
  std::string text;
  for (int i = 1; i <= 1600; ++i) text += std::to_string(i) + "\n";
  const ManualLines lines = ParseManual(AsBytes(text));
  ASSERT_EQ(lines.size(), 1500u);
  EXPECT_EQ(lines.back(), "1500");
}

TEST(Manual, HeadingsAndContentsEntriesByThePositionOfTheFirstPoint) {
  struct Case {
    const char* line;
    bool heading;
    int entry;
  };
  const Case cases[] = {
      {"3. Placing", true, 3},         {"  12. Loading and saving", true, 12},
      {"123. Far", true, 0},           {"1234. Too far", false, 0},
      {".3.", false, 0},               {"0. Nothing", false, 0},
      {"Plain text. More", false, 0},  {"2.5 seconds", true, 2},
      {"", false, 0},                  {"7x. Odd", true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(IsManualHeading(c.line), c.heading);
    EXPECT_EQ(ContentsEntryNumber(c.line), c.entry);
  }
}

TEST(Manual, SectionTargetsAndTheRangeOfTheTopLine) {
  ManualLines manual = Numbered(60);
  manual[39] = "  .3.  ";
  manual[49] = ".3.";
  EXPECT_EQ(SectionLine(manual, 3), 40);
  EXPECT_EQ(SectionLine(manual, 4), 0);
  EXPECT_EQ(ClampTopLine(manual, 0), 1);
  EXPECT_EQ(ClampTopLine(manual, 40), 28);  // lines 28..60 fill the page
  EXPECT_EQ(ClampTopLine(Numbered(20), 31), 1);
  EXPECT_EQ(ClampTopLine(Numbered(33), 2), 1);
  EXPECT_EQ(ClampTopLine(Numbered(34), 2), 2);
}

// The manual as it is installed: every line fits, and every contents entry
// and every heading has the line it jumps to.
TEST(Manual, TheShippedManualKeepsTheLineRules) {
  const std::optional<Bytes> data = ReadWholeFile(BuiltHomeDirectory() + "manual.txt");
  ASSERT_TRUE(data) << "manual.txt is installed in the home directory";
  const ManualLines manual = ParseManual(*data);
  ASSERT_GT(manual.size(), 100u);
  EXPECT_LE(manual.size(), static_cast<std::size_t>(MANUAL_LINES));
  std::size_t start = 0, line_number = 1;
  const std::string text(data->begin(), data->end());
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++line_number) {
    std::string raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    EXPECT_LE(raw.size(), static_cast<std::size_t>(MANUAL_LINE_LENGTH)) << "line " << line_number;
  }
  int entries = 0, previous_target = 0;
  for (std::size_t i = 0; i < manual.size(); ++i) {
    const int section = ContentsEntryNumber(manual[i]);
    if (IsManualHeading(manual[i])) {
      EXPECT_GT(section, 0) << "line " << i + 1 << ": a heading is also a contents entry";
    }
    if (section == 0) continue;
    ++entries;
    const int target = SectionLine(manual, section);
    EXPECT_GT(target, 0) << "line " << i + 1 << " jumps to ." << section << ". which is missing";
    // A section's heading follows its target line.
    if (target > 0 && static_cast<std::size_t>(target) < manual.size()) {
      EXPECT_EQ(ContentsEntryNumber(manual[target]), section) << "after ." << section << ".";
    }
  }
  EXPECT_GT(entries, 20);
  // Sections come in the order of their numbers.
  for (int section = 1; SectionLine(manual, section) != 0; ++section) {
    EXPECT_GT(SectionLine(manual, section), previous_target) << section;
    previous_target = SectionLine(manual, section);
  }
}

// What F1 opens first is the option keys page; the manual's last section
// lists the same keys with the same words, and those of the menu keys page
// after it, so the two never drift apart.
TEST(Manual, TheLastSectionListsTheKeysOfTheHelpsFirstPage) {
  const ManualLines manual = ReadManual(BuiltHomeDirectory());
  int last = 0;
  for (int section = 1; SectionLine(manual, section) != 0; ++section) last = section;
  ASSERT_GT(last, 0);
  const ManualLines tail(manual.begin() + SectionLine(manual, last), manual.end());
  std::vector<HelpLine> keys = HelpLinesOf(HELP_OPTION_KEYS);
  ASSERT_GT(keys.size(), 20u);
  for (const HelpLine& line : HelpLinesOf(HELP_MENU_KEYS)) keys.push_back(line);
  for (const HelpLine& key : keys) {
    const std::string entry = "- " + Trimmed(key.key, " ") + ": " + key.description;
    EXPECT_NE(std::find(tail.begin(), tail.end(), entry), tail.end()) << entry;
  }
}

// Every Ctrl key the help names is the key its command is bound to.
TEST(Manual, TheHelpNamesEachCtrlKeyItsCommandIsBoundTo) {
  for (const EditorCommand& command : EditorCommands()) {
    for (const HelpLine& line : command.help) {
      const std::string key = Trimmed(line.key, " ");
      if (key.size() != 6 || key.compare(0, 4, "Ctrl") != 0) continue;
      ASSERT_FALSE(command.keys.empty()) << key;
      EXPECT_EQ(key, std::string("Ctrl-") + static_cast<char>(command.keys[0][0] + 'A' - 1)) << command.name;
    }
  }
}

}  // namespace
