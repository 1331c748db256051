// The two stored forms of the metadata block, used by metadata.cpp.
#pragma once
#include "files/metadata.h"

void ReadBinaryMetadata(const Bytes& data, TrackMetadata& metadata, TrackGrid& grid);
void ReadTextMetadata(const Bytes& data, TrackMetadata& metadata);
Bytes WriteBinaryMetadata(const TrackMetadata& metadata, const TrackGrid& grid);
Bytes WriteTextMetadata(const TrackMetadata& metadata);
