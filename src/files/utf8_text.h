// Track texts are held as UTF-8; these keep them well formed when they come
// from files and cut them without splitting a character.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The text without its malformed sequences (stray continuation bytes, cut or
// overlong sequences, surrogates, values past U+10FFFF).
std::string KeepValidUtf8(std::string_view text);

// The text as UTF-8, where every byte that is no part of a well-formed
// sequence is taken as the Latin-1 character of its value: older tracks wrote
// their texts in Latin-1 ("Caf\xE9" becomes "Café").
std::string Utf8OrLatin1(std::string_view text);

// The first `count` characters of a well-formed text.
std::string FirstCharacters(std::string_view text, std::size_t count);

// The longest start of a well-formed text that fits into `max_bytes` bytes.
std::string FitUtf8(std::string_view text, std::size_t max_bytes);
