/*
 * Drives PollTextField one loop pass at a time with scripted keys and checks the text, the
 * returned keys, the cursor and the drawn pixels. The string belongs to each test, but the cursor,
 * the shown text and the reset flag live in the shared Ui().text_field and carry over from one
 * Type or Idle call to the next. A test that switches to another string must therefore raise reset
 * again, so that the next poll loads it.
 */
#include "ui/text_field.h"

#include "dialogs/headless_dialog.h"
#include "ui/ui_context.h"

namespace {

constexpr int FIELD_X = 400, FIELD_Y = 300;

class TextFieldTest : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    TextField& field = Ui().text_field;
    field.max_length = 40;
    field.x = FIELD_X;
    field.y = FIELD_Y;
    // The first poll of every test then loads that test's own string and puts the cursor at its
    // end.
    field.reset = true;
  }

  // One pass of a dialog's loop that polls the field.
  static std::string Pass(std::string& text) {
    NextInputFrame();
    return PollTextField(text);
  }

  // Polls once per key (keys arrive one a pass); returns the keys the field
  // handed back.  A long wait at the end keeps the script from running out.
  std::vector<std::string> Type(std::string& text, const std::vector<std::string>& keys) {
    std::vector<ScriptStep> steps;
    for (const std::string& k : keys) steps.push_back(KeyStep(k));
    steps.push_back(WaitStep(1000));
    SetHeadlessScript(steps);
    std::vector<std::string> returned;
    // One pass per key keeps the result aligned: returned[i] answers keys[i].
    for (std::size_t i = 0; i < keys.size(); ++i) returned.push_back(Pass(text));
    return returned;
  }

  void Idle(std::string& text, int passes) {
    SetHeadlessScript({WaitStep(1000)});
    for (int i = 0; i < passes; ++i) EXPECT_EQ(Pass(text), "");
  }
};

// Splits by byte, so it suits ASCII only; a UTF-8 letter would arrive as separate broken keys.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> keys;
  for (char c : s) keys.emplace_back(1, c);
  return keys;
}

// A zero byte, then the symbol with its low byte first: 0xFF53 becomes 00 53 FF 00 00.
std::string FiveByteKey(std::uint32_t symbol) {
  std::string key(1, '\0');
  for (int i = 0; i < 4; ++i) key.push_back(static_cast<char>(symbol >> (8 * i) & 0xFF));
  return key;
}

TEST_F(TextFieldTest, FileNameFieldRefusesSpaceAndAccentsButTakesAName) {
  Ui().text_field.filename_only = true;
  std::string text;
  Type(text, {" ", "\xC3\xA9", "\x82", "-"});
  EXPECT_EQ(text, "");
  Type(text, Characters("track_2.trk"));
  EXPECT_EQ(text, "track_2.trk");
  EXPECT_EQ(Ui().text_field.cursor, 11);
}

TEST_F(TextFieldTest, FullFieldTakesNothingMoreButBackspaceWorks) {
  std::string text(40, 'a');
  Type(text, {"b", "\xC3\xA9", " "});
  EXPECT_EQ(text, std::string(40, 'a'));
  Type(text, {"\x08", "\x08"});
  EXPECT_EQ(text, std::string(38, 'a'));
}

TEST_F(TextFieldTest, AccentTypedAsUtf8OrAsCodePage437Byte) {
  for (const std::string& key : {std::string("\xC3\xA9"), std::string("\x82")}) {
    std::string text;
    // The second round starts with a new empty string while the field still holds the first
    // round's accent and cursor.
    Ui().text_field.reset = true;
    Type(text, {key});
    EXPECT_EQ(text, "\xC3\xA9");
    EXPECT_EQ(Ui().text_field.display_text, "\xE9");
    ASSERT_EQ(Ui().text_field.code_points.size(), 1u);
    EXPECT_EQ(Ui().text_field.code_points[0], 0xE9u);
  }
}

TEST_F(TextFieldTest, LeftOverAnAccentStaysOnLaterPasses) {
  std::string text = "caf\xC3\xA9";
  Type(text, {ExtendedKey(Scan::LEFT)});
  // The cursor counts characters, not bytes: the text has five bytes but four characters, so Left
  // goes from 4 to 3.
  EXPECT_EQ(Ui().text_field.cursor, 3);
  Idle(text, 5);
  EXPECT_EQ(Ui().text_field.cursor, 3);
  Type(text, {"x"});
  EXPECT_EQ(text, "cafx\xC3\xA9");
}

TEST_F(TextFieldTest, MovementAndDeletionKeysInBothForms) {
  std::string text = "abcd";
  Type(text, {ExtendedKey(Scan::HOME), ExtendedKey(Scan::DEL)});
  EXPECT_EQ(text, "bcd");
  Type(text, {FiveByteKey(0xFF53), std::string(1, '\x7F')});
  EXPECT_EQ(text, "bd");
  // From "bd" the steps give "bde", then "fbde" with f at the start, then g one place before the
  // end.
  Type(text, {FiveByteKey(0xFF57), "e", FiveByteKey(0xFF50), "f", ExtendedKey(Scan::END), FiveByteKey(0xFF51), "g"});
  EXPECT_EQ(text, "fbdge");
  EXPECT_EQ(Ui().text_field.cursor, 4);
}

TEST_F(TextFieldTest, EnterEscapeAndZeroLedKeysReturnAtOnceWithoutDrawing) {
  std::string text = "name";
  // Loads and draws the field first, so the snapshot below already holds everything the first pass
  // paints.
  Idle(text, 1);
  const std::vector<Colour> before = ScreenPixels();
  const std::string other = FiveByteKey(0x1234);
  EXPECT_EQ(Type(text, {"\r", "\x1B", other}), (std::vector<std::string>{"\r", "\x1B", other}));
  EXPECT_EQ(ScreenPixels(), before);
  EXPECT_EQ(text, "name");
  // Other extended keys are handed back too, and insert nothing.
  EXPECT_EQ(Type(text, {ExtendedKey(Scan::F1), ExtendedKey(Scan::CTRL_LEFT)}),
            (std::vector<std::string>{ExtendedKey(Scan::F1), ExtendedKey(Scan::CTRL_LEFT)}));
  EXPECT_EQ(text, "name");
}

TEST_F(TextFieldTest, ResetLoadsANewTextWithTheCursorAtItsEnd) {
  std::string text = "first";
  Type(text, {ExtendedKey(Scan::HOME)});
  // Moved away from the end, so that the 11 below can only come from the reload.
  EXPECT_EQ(Ui().text_field.cursor, 0);
  std::string other = "second text";
  Ui().text_field.reset = true;
  Idle(other, 1);
  EXPECT_EQ(Ui().text_field.cursor, 11);
  EXPECT_FALSE(Ui().text_field.reset);
}

TEST_F(TextFieldTest, TextLongerThanTheFieldIsKeptWholeAndDrawnWithinTheField) {
  // A 67-character file name from the folder, in a field near the right edge.
  TextField& field = Ui().text_field;
  field.x = 600;
  // Cells are 8 pixels wide, so the last pixel is 600 + 328 - 1 = 927.
  const int right = 600 + 8 * 41 - 1;  // 40 characters and the cursor cell
  const std::string name = std::string(63, 'n') + ".trk";
  std::string text = name;
  Idle(text, 1);
  EXPECT_EQ(text, name);
  EXPECT_EQ(field.cursor, 67);
  EXPECT_EQ(GetPixel(nullptr, right, FIELD_Y), INK_COLOUR);  // the cursor, in the last cell
  for (int x = right + 1; x < SCREEN_WIDTH; ++x) ASSERT_EQ(GetPixel(nullptr, x, FIELD_Y + 8), PANEL_COLOUR) << x;
  // Backspace at the start has nothing to delete, so the name survives all three keys.
  Type(text, {"x", ExtendedKey(Scan::HOME), "\b"});  // full: nothing more goes in
  EXPECT_EQ(text, name);
  EXPECT_EQ(GetPixel(nullptr, 600, FIELD_Y), INK_COLOUR);  // the start shown again
}

// A file name need not be UTF-8: its bytes come back as they were, also
// around an edit, and show as Latin-1 characters.
TEST_F(TextFieldTest, BytesThatAreNotUtf8AreKeptAndShownAsLatin1) {
  // The literal is split because a hex escape would otherwise swallow the letters "abc" as further
  // digits.
  std::string text = "\xA9" "abc caf\xE9.trk";
  Idle(text, 3);
  EXPECT_EQ(text, "\xA9" "abc caf\xE9.trk");
  EXPECT_EQ(Ui().text_field.display_text, "\xA9" "abc caf\xE9.trk");
  // Inserts after the first byte, then deletes and retypes the final k, so both odd bytes must
  // survive edits around them.
  Type(text, {ExtendedKey(Scan::HOME), ExtendedKey(Scan::RIGHT), "x", ExtendedKey(Scan::END), "\b", "k"});
  EXPECT_EQ(text, "\xA9" "xabc caf\xE9.trk");
}

TEST_F(TextFieldTest, CursorBlinksEveryFifthOfASecondAndIdlePassesDrawNothing) {
  std::string text = "ab";
  Idle(text, 1);
  const int cursor_x = FIELD_X + 16;
  EXPECT_EQ(GetPixel(nullptr, cursor_x + 3, FIELD_Y + 8), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, FIELD_X + 8 * 40 + 7, FIELD_Y), PANEL_COLOUR);

  const std::vector<Colour> before = ScreenPixels();
  Idle(text, 50);  // 50 ms of idle polls: nothing to draw
  EXPECT_EQ(ScreenPixels(), before);

  SetHeadlessScript({WaitStep(1000)});
  std::vector<double> toggles;
  bool shown = true;
  const double start = ReadClock();
  while (ReadClock() - start < 1.0) {
    Pass(text);
    const bool now_shown = GetPixel(nullptr, cursor_x + 3, FIELD_Y + 8) == INK_COLOUR;
    if (now_shown != shown) toggles.push_back(ReadClock() - start);
    shown = now_shown;
  }
  ASSERT_GE(toggles.size(), 4u);
  // Only gaps between toggles are compared, since the blink was already under way when the
  // measuring began.
  for (std::size_t i = 1; i < toggles.size(); ++i) EXPECT_NEAR(toggles[i] - toggles[i - 1], 0.2, 0.005);
}

}  // namespace
