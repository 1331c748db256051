// Small helpers for names, file names and setting lines.  Letter case is that
// of ASCII: the program's own texts and the game's names are ASCII, and other
// bytes stay as they are.
#pragma once
#include <string>
#include <string_view>

// The characters std::isspace knows in the C locale.
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// The text without any of the `blanks` characters at either end.
std::string Trimmed(std::string_view text, std::string_view blanks = " ");

// The text with its ASCII capitals made small.
std::string Lowered(std::string_view text);

// Whether the text ends in `tail`, letter case aside (".TRK" ends in ".trk").
bool EndsWithIgnoringCase(std::string_view text, std::string_view tail);
