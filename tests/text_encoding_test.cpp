#include "ui/text_encoding.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
  std::string bytes;
  CodePointText expected;
};

TEST(TextEncoding, DecodeUtf8Cases) {
  const DecodeCase cases[] = {
      {"", {}},
      {"Loop", {'L', 'o', 'o', 'p'}},
      {"\xC3\xA9", {0xE9}},
      {"\xA9" "ab", {'a', 'b'}},                 // stray continuation byte in lead position
      {"x\xC3", {'x', 0xC0}},                    // lone lead byte at the end: missing bytes are 0
      {"\xE4\xB8\xAD", {0x4E2D}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xF8\xFF" "a", {'a'}},                   // bytes that lead nothing
      {"\xE2\x82", {0x2080}},                    // three-byte lead cut short
      {"\xC3\x29", {0xE9}},                      // continuation bytes are not checked
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(TextEncoding, EncodeUtf8Cases) {
  const DecodeCase cases[] = {
      {"A", {0x41}},
      {"\xC3\xA9", {0xE9}},
      {"\xDF\xBF", {0x7FF}},
      {"\xE0\xA0\x80", {0x800}},
      {"\xE4\xB8\xAD", {0x4E2D}},
      {"\xEF\xBF\xBF", {0xFFFF}},
      {"\xF0\x90\x80\x80", {0x10000}},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeUtf8(c.expected), c.bytes);
}

TEST(TextEncoding, RoundTripOfWellFormedText) {
  const std::string texts[] = {"", "Plyme 2.6.1 - Loop (by Ann)", "Őrség űr €5 ¿qué?", "中文 トラック 😀"};
  for (const auto& t : texts) EXPECT_EQ(EncodeUtf8(DecodeUtf8(t)), t);
}

TEST(TextEncoding, BytesThatAreNotUtf8ComeBackAsTheyWere) {
  const std::string texts[] = {"caf\xE9.trk", "\xFF\xFE", "a\xC3(b\xC3\xA9", "\xED\xA0\x80", "Caf\xC3\xA9 \xF0\x9F\x98\x80"};
  for (const std::string& t : texts) EXPECT_EQ(EncodeUtf8KeepingBytes(DecodeUtf8KeepingBytes(t)), t);
  const CodePointText cafe = DecodeUtf8KeepingBytes("caf\xE9\x81");
  EXPECT_EQ(cafe, (CodePointText{'c', 'a', 'f', 0xDCE9, 0xDC81}));
  EXPECT_EQ(ToBuiltInFontText(cafe), "caf\x82\xFE");
  EXPECT_EQ(ToBitmapFontText(cafe), "caf\xE9\x80");
  EXPECT_EQ(DecodeUtf8KeepingBytes("Caf\xC3\xA9"), DecodeUtf8("Caf\xC3\xA9"));
}

struct FontCase {
  std::uint32_t code_point;
  std::uint8_t builtin;
  std::uint8_t bitmap;
};

TEST(TextEncoding, FontConversions) {
  const FontCase cases[] = {
      {'A', 'A', 'A'},      {' ', ' ', ' '},      {'~', '~', '~'},
      {0x00E9, 130, 0xE9},  // é
      {0x0150, 153, 0x85},  // Ő shows as Ö in the built-in font
      {0x0151, 148, 0x95},  {0x0170, 154, 0x8B},  {0x0171, 129, 0x9B},
      {0x20AC, 0xFE, 0x84},  // €
      {0x4E2D, 0xFE, 0x80},  // a Chinese character
      {0x00C1, 65, 0xC1},   // Á: code page 437 has no capital A acute
      {0x00E3, 97, 0xE3},   {0x00F5, 111, 0xF5},  {0x00BF, 168, 0xBF},
      {0x00A0, 0xFE, 0xA0}, {0x00FF, 0xFE, 0xFF},
      {0x00DF, 225, 0xDF},  // ß, as the keyboard delivers it
      {0x0000, 0, 0x80},    {0x000A, 0xFE, 0x80}, {0x007F, 0xFE, 0x80}, {0x0085, 0xFE, 0x80},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<std::uint8_t>(ToBuiltInFontText({c.code_point})[0]), c.builtin) << std::hex << c.code_point;
    EXPECT_EQ(static_cast<std::uint8_t>(ToBitmapFontText({c.code_point})[0]), c.bitmap) << std::hex << c.code_point;
  }
  EXPECT_EQ(ToBuiltInFontText(DecodeUtf8("\xC3\xA9t\xC3\xA9")), "\x82t\x82");
  EXPECT_EQ(ToBuiltInFontText({}), "");
  EXPECT_EQ(ToBitmapFontText({}), "");
}

TEST(TextEncoding, KeyboardBytesAreCodePage437) {
  const std::pair<std::uint8_t, std::uint32_t> cases[] = {
      {130, 0x00E9}, {164, 0x00F1}, {225, 0x00DF}, {128, 0x00C7}, {153, 0x00D6},
      {154, 0x00DC}, {158, 0x20A7}, {176, 0x2591}, {205, 0x2550}, {255, 0x00A0},
  };
  for (const auto& [byte, cp] : cases) EXPECT_EQ(KeyboardByteToCodePoint(byte), cp) << int(byte);
  // Every letter the built-in font map sends to an upper-half byte comes back
  // as itself or as the letter it stands in for; the national letters that
  // code page 437 does hold must map both ways.
  for (std::uint32_t cp : {0x00E9u, 0x00F1u, 0x00D6u, 0x00FCu, 0x00C7u, 0x00BFu, 0x00A1u}) {
    auto byte = static_cast<std::uint8_t>(ToBuiltInFontText({cp})[0]);
    EXPECT_EQ(KeyboardByteToCodePoint(byte), cp);
  }
}

}  // namespace
