// Track texts and typed text are UTF-8; the editor edits them as code points and
// draws them with one of two 8-bit fonts (code page 437 built-in, Latin-1-like
// bitmap font).  These conversions connect the three forms.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using CodePointText = std::vector<std::uint32_t>;

// Lenient: stray continuation bytes and 0xF8..0xFF are dropped, continuation
// bytes are not checked, and bytes missing at the end count as 0.
CodePointText DecodeUtf8(const std::string& bytes);
std::string EncodeUtf8(const CodePointText& text);

// For texts that must come back byte for byte, such as file names, which need
// not be UTF-8: every byte that is no part of a well-formed sequence becomes
// the code point U+DC00 + byte (a lone surrogate, which no real text holds),
// and encoding turns such a code point back into its byte.  Both fonts show it
// as the Latin-1 character of the byte.
CodePointText DecodeUtf8KeepingBytes(const std::string& bytes);
std::string EncodeUtf8KeepingBytes(const CodePointText& text);

// One byte per character for DrawDefaultText; letters code page 437 lacks
// become the nearest plain or umlauted letter, anything else 0xFE.
std::string ToBuiltInFontText(const CodePointText& text);
// One byte per character for the bitmap font; what it cannot show becomes 0x80.
std::string ToBitmapFontText(const CodePointText& text);

// A byte of 128 or more from the keyboard is a code page 437 character.
std::uint32_t KeyboardByteToCodePoint(std::uint8_t byte);
