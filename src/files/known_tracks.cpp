/*
 * Fills in the metadata of a track recognised by its hash. IdentifyKnownTrack searches the game's
 * own tracks, then the community tracks, then the registry file, and the first table that matches
 * ends the search. Only a match among the game's tracks returns true; a match in the other two
 * fills the metadata but returns false.
 */
#include "files/known_tracks.h"

#include "files/track_hash.h"
#include "platform/little_endian.h"

namespace {

struct GameTrack {
  std::uint32_t hash;
  const char* title;
};
constexpr GameTrack GAME_TRACKS[] = {
    {0x57F9D21A, "Default"}, {0x9F88F8DB, "Bernie's"}, {0x142A0681, "Cherry's"},
    {0xC3477BBF, "Helen's"}, {0x843C5C7F, "Joe's"},    {0x2C1625C5, "Skid's"},
};

struct CommunityTrack {
  std::uint32_t hash;
  const char* title;
  const char* author;
  CreationDate creation_date;
  const char* comment;
  const char* tour_info;
  std::int32_t editing_time;
};
const CommunityTrack COMMUNITY_TRACKS[] = {
    {0xF8680B47, "4:00am", "Orrin", {2006, 2, 28}, "Always raced with Porsche March Indy",
     "Tamsin's WSC - March 2006; QuillStunts - May 2015", -1},
    {0x136836E9, "Napalm", "Orrin", {0, 0, 0}, "", "QuillStunts QCT183 - September 2016", -1},
    {0xA6460C26, "Plyme", "Orrin", {2016, 10, 17}, "Race this track to measure your relative lap",
     "Race for Immortality - October/November 2016", 1066},
};

// Neither reader checks bounds, so the range must have been tested with `fits` before the call.
long long Signed16(const Bytes& data, long long at) { return static_cast<std::int16_t>(ReadU16(&data[at])); }
std::uint32_t U32(const Bytes& data, long long at) { return ReadU32(&data[at]); }

}  // namespace

std::optional<Bytes> FindRegistryEntry(const Bytes& registry, std::uint32_t hash) {
  // Offsets come from the file. In 64 bits a 32-bit offset plus a size cannot overflow, and
  // negative values are refused.
  auto fits = [&](long long at, long long size) { return at >= 0 && size >= 0 && at + size <= static_cast<long long>(registry.size()); };
  if (!fits(4, 4)) return std::nullopt;
  // Hashes start at 8, and the table holds the entry offsets in the same order. A field of 10 puts
  // the table at 44, so the second hash, at 12, has its offset at 48.
  long long table = 4 * (Signed16(registry, 4) + 1);
  long long count = Signed16(registry, 6);
  // A negative count means no passes, and one too large for the file stops at its end.
  for (long long i = 0; i < count && fits(8 + 4 * i, 4); ++i) {
    if (U32(registry, 8 + 4 * i) != hash) continue;
    if (!fits(table + 4 * i, 4)) return std::nullopt;
    long long entry = U32(registry, table + 4 * i);
    if (!fits(entry, 2)) return std::nullopt;
    // An entry is a 16-bit length followed by that many bytes; only those bytes are returned.
    long long length = Signed16(registry, entry);
    if (length <= 0 || !fits(entry + 2, length)) return std::nullopt;
    return Bytes(registry.begin() + entry + 2, registry.begin() + entry + 2 + length);
  }
  return std::nullopt;
}

// Hashes the grid for callers that do not have the hash at hand.
bool IdentifyKnownTrack(TrackGrid& grid, TrackMetadata& metadata, const std::string& registry_path, double clock) {
  return IdentifyKnownTrack(ComputeTrackHash(grid), grid, metadata, registry_path, clock);
}

bool IdentifyKnownTrack(std::uint32_t hash, TrackGrid& grid, TrackMetadata& metadata, const std::string& registry_path,
                        double clock) {
  for (const GameTrack& track : GAME_TRACKS) {
    if (track.hash != hash) continue;
    metadata.title = track.title;
    metadata.author = "DSI";
    metadata.comment = "Original track";
    metadata.tour_info.clear();
    metadata.tool = "Stunts";
    metadata.tool_version = 10000;
    metadata.editing_time = -1;
    metadata.creation_date = {1990, 10, 0};
    return true;
  }
  // Unlike a match above, this one leaves `tool` and `tool_version` as the caller set them.
  for (const CommunityTrack& track : COMMUNITY_TRACKS) {
    if (track.hash != hash) continue;
    metadata.title = track.title;
    metadata.author = track.author;
    metadata.creation_date = track.creation_date;
    metadata.comment = track.comment;
    metadata.tour_info = track.tour_info;
    metadata.editing_time = track.editing_time;
    return false;
  }
  if (registry_path.empty()) return false;
  std::optional<Bytes> registry = ReadWholeFile(registry_path, MAX_REGISTRY_FILE_SIZE);
  if (!registry) return false;
  // If the registry is absent or has no entry for the hash, the metadata and grid stay as they
  // were.
  if (std::optional<Bytes> entry = FindRegistryEntry(*registry, hash)) ReadTrackMetadata(*entry, clock, metadata, grid);
  return false;
}
