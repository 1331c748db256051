// The two stored forms of the metadata block, used by metadata.cpp.
#pragma once
#include "files/metadata.h"

// A stored editing time below zero counts as unknown (-1): it would show as a
// negative duration, and saving leaves an unknown time out.
inline std::int32_t KnownEditingTime(std::int32_t stored) { return stored < 0 ? -1 : stored; }

void ReadBinaryMetadata(const Bytes& data, TrackMetadata& metadata, TrackGrid& grid);
void ReadTextMetadata(const Bytes& data, TrackMetadata& metadata);
Bytes WriteBinaryMetadata(const TrackMetadata& metadata, const TrackGrid& grid);
Bytes WriteTextMetadata(const TrackMetadata& metadata);
