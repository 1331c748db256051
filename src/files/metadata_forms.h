// The two stored forms of the metadata block, used by metadata.cpp.
#pragma once
#include "files/metadata.h"

// A stored editing time below zero counts as unknown (-1): it would show as a
// negative duration, and saving leaves an unknown time out.
inline std::int32_t KnownEditingTime(std::int32_t stored) { return stored < 0 ? -1 : stored; }

// The text form keeps the first 64 characters of a text.
constexpr std::size_t MAX_TEXT_FORM_CHARACTERS = 64;
// The date as the text form stores it: a part it cannot hold is unknown (a
// year outside 1900..3000 makes the whole date unknown, a month past 12 or a
// day past 31 that part), so that it reads back as it was written.
CreationDate TextFormDate(const CreationDate& date);

void ReadBinaryMetadata(const Bytes& data, TrackMetadata& metadata, TrackGrid& grid);
void ReadTextMetadata(const Bytes& data, TrackMetadata& metadata);
Bytes WriteBinaryMetadata(const TrackMetadata& metadata, const TrackGrid& grid);
Bytes WriteTextMetadata(const TrackMetadata& metadata);
