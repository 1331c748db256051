/*
 * Converts between UTF-8, code points and the one-byte codes of the two fonts. One pair of
 * functions preserves bytes that are not valid UTF-8 by giving them code points of their own, so
 * unchanged text is written back byte for byte; the plain pair does without that and its decoder
 * drops or patches bad input. The font converters accept either kind of text and give exactly one
 * byte per code point, with a substitute where the font has no match.
 */
#include "ui/text_encoding.h"

#include <utility>

#include "platform/text.h"
#include "ui/code_page_437.h"

namespace {

// Searched in order, first match wins.  The last pair, sharp s, is ours: the
// keyboard delivers it as byte 225, and without it a typed ß would show as a
// block in the title bar.
constexpr std::pair<std::uint32_t, std::uint8_t> BUILTIN_FONT_MAP[] = {
    {0x00C1, 65},  {0x00C9, 144}, {0x00CD, 73},  {0x00D3, 79},  {0x00DA, 85},  {0x00E1, 160},
    {0x00E9, 130}, {0x00ED, 161}, {0x00F3, 162}, {0x00FA, 163}, {0x00D1, 165}, {0x00F1, 164},
    {0x00C4, 142}, {0x00CB, 69},  {0x00CF, 73},  {0x00D6, 153}, {0x00DC, 154}, {0x00E4, 132},
    {0x00EB, 137}, {0x00EF, 139}, {0x00F6, 148}, {0x00FC, 129}, {0x00C7, 128}, {0x00E7, 135},
    {0x00C0, 65},  {0x00C8, 69},  {0x00CC, 73},  {0x00D2, 79},  {0x00D9, 85},  {0x00E0, 133},
    {0x00E8, 138}, {0x00EC, 141}, {0x00F2, 149}, {0x00F9, 151}, {0x00C3, 65},  {0x00E3, 97},
    {0x00D5, 79},  {0x00F5, 111}, {0x00C2, 65},  {0x00CA, 69},  {0x00CE, 73},  {0x00D4, 79},
    {0x00DB, 85},  {0x00E2, 131}, {0x00EA, 136}, {0x00EE, 140}, {0x00F4, 147}, {0x00FB, 150},
    {0x00A1, 173}, {0x00BF, 168}, {0x00AB, 174}, {0x00BB, 175}, {0x0150, 153}, {0x0151, 148},
    {0x0170, 154}, {0x0171, 129}, {0x00DF, 225},
};

// Kept bytes become 0xDC80 to 0xDCFF. These are surrogate values, which well-formed UTF-8 does not
// encode, so they cannot be mistaken for real characters.
constexpr std::uint32_t KEPT_BYTE_BASE = 0xDC00;

bool IsKeptByte(std::uint32_t c) { return c >= KEPT_BYTE_BASE + 0x80 && c <= KEPT_BYTE_BASE + 0xFF; }

// A kept byte is shown as the Latin-1 character of its value.
std::uint32_t Shown(std::uint32_t c) { return IsKeptByte(c) ? c - KEPT_BYTE_BASE : c; }

}  // namespace

CodePointText DecodeUtf8KeepingBytes(const std::string& bytes) {
  CodePointText text;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    // Length 0 marks a byte that starts no valid sequence. A lone 0xE9 is stored as 0xDCE9, and
    // decoding resumes at the very next byte.
    if (length == 0) {
      text.push_back(KEPT_BYTE_BASE + static_cast<std::uint8_t>(bytes[at]));
      at += 1;
    } else {
      const CodePointText one = DecodeUtf8(bytes.substr(at, length));
      text.insert(text.end(), one.begin(), one.end());
      at += length;
    }
  }
  return text;
}

std::string EncodeUtf8KeepingBytes(const CodePointText& text) {
  std::string out;
  for (std::uint32_t c : text) {
    // Must be tested before encoding: EncodeUtf8 would turn 0xDCE9 into three bytes instead of the
    // single 0xE9.
    if (IsKeptByte(c)) out.push_back(static_cast<char>(c - KEPT_BYTE_BASE));
    else out += EncodeUtf8(CodePointText(1, c));
  }
  return out;
}

// A lenient decoder: it does not check that the following bytes are continuation bytes, nor reject
// overlong forms. Text that must survive unchanged goes through DecodeUtf8KeepingBytes.
CodePointText DecodeUtf8(const std::string& bytes) {
  CodePointText text;
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  auto next = [&](std::size_t k) -> std::uint32_t {
    // Past the end this yields 0, so a sequence cut short still gives a character and nothing is
    // read out of bounds.
    return i + k < n ? static_cast<std::uint8_t>(bytes[i + k]) & 0x3Fu : 0u;
  };
  while (i < n) {
    std::uint32_t b = static_cast<std::uint8_t>(bytes[i]);
    if (b < 0x80) {
      text.push_back(b);
      i += 1;
    } else if (b < 0xC0 || b >= 0xF8) {
      // A stray continuation byte, or a lead byte of 0xF8 and up, is skipped without output.
      i += 1;
    } else if (b < 0xE0) {
      // For C3 A9 this is 3 << 6 | 0x29 = 0xE9.
      text.push_back((b & 0x1F) << 6 | next(1));
      i += 2;
    } else if (b < 0xF0) {
      text.push_back((b & 0x0F) << 12 | next(1) << 6 | next(2));
      i += 3;
    } else {
      text.push_back((b & 0x07) << 18 | next(1) << 12 | next(2) << 6 | next(3));
      i += 4;
    }
  }
  return text;
}

std::string EncodeUtf8(const CodePointText& text) {
  std::string out;
  auto put = [&](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  // The size of the value picks the number of bytes, six bits in each after the first: 0x20AC
  // becomes E2 82 AC. Values beyond 21 bits would lose their top bits.
  for (std::uint32_t c : text) {
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | (c >> 6 & 0x1F));
      put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      put(0xE0 | (c >> 12 & 0x0F));
      put(0x80 | (c >> 6 & 0x3F));
      put(0x80 | (c & 0x3F));
    } else {
      put(0xF0 | (c >> 18 & 0x07));
      put(0x80 | (c >> 12 & 0x3F));
      put(0x80 | (c >> 6 & 0x3F));
      put(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string ToBuiltInFontText(const CodePointText& text) {
  std::string out;
  for (std::uint32_t shown : text) {
    const std::uint32_t c = Shown(shown);
    // The substitute is 0xFE, while a zero stays zero. Both stand unless a case below finds a
    // better byte.
    std::uint8_t byte = c == 0 ? 0 : 0xFE;
    // Printable ASCII has the same codes in the font, so the map is searched only for the rest.
    if (c >= 0x20 && c <= 0x7E) {
      byte = static_cast<std::uint8_t>(c);
    } else {
      for (const auto& [code_point, font_code] : BUILTIN_FONT_MAP) {
        if (code_point == c) {
          byte = font_code;
          break;
        }
      }
    }
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

std::string ToBitmapFontText(const CodePointText& text) {
  std::string out;
  for (std::uint32_t shown : text) {
    const std::uint32_t c = Shown(shown);
    // The substitute for whatever the font lacks, including control characters and 0x7F to 0x9F.
    std::uint8_t byte = 0x80;
    // Latin-1 characters keep their value, so a kept byte of 0xA0 or more comes out as the very
    // byte it was.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF)) byte = static_cast<std::uint8_t>(c);
    else if (c == 0x0150) byte = 0x85;
    else if (c == 0x0170) byte = 0x8B;
    else if (c == 0x0151) byte = 0x95;
    else if (c == 0x0171) byte = 0x9B;
    else if (c == 0x20AC) byte = 0x84;
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

// The byte itself is the index, so the table needs an entry for each of the 256 values.
std::uint32_t KeyboardByteToCodePoint(std::uint8_t byte) { return CODE_PAGE_437[byte]; }
