// Small helpers for names, file names and setting lines.  Letter case is that
// of ASCII: the program's own texts and the game's names are ASCII, and other
// bytes stay as they are.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The characters std::isspace knows in the C locale.
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// The text without any of the `blanks` characters at either end.
std::string Trimmed(std::string_view text, std::string_view blanks = " ");

// The text with its ASCII capitals made small.
std::string Lowered(std::string_view text);

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0
// when the bytes there are none (a stray continuation byte, a cut or overlong
// sequence, a surrogate, a value past U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// Whether the text ends in `tail`, letter case aside (".TRK" ends in ".trk").
bool EndsWithIgnoringCase(std::string_view text, std::string_view tail);
