// Loading from disk: a track file or replay (part 1), the companion it names
// (part 2) and the registry (part 3), written to a folder of their own.  A
// load followed by a save and a second load gives back the same grid, and in
// a format that keeps metadata, the same metadata and cell colours.
#include <unistd.h>

#include <filesystem>

#include "files/known_tracks.h"
#include "files/storage.h"
#include "fuzz_input.h"
#include "metadata_stored_form.h"
#include "scratch_folder.h"

namespace {

const std::string& Folder() {
  static const ScratchFolder folder("companion");
  return folder.path;
}

void Empty(const std::string& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
}

// Loading a track the registry knows leaves its format as it was: starting
// from Raw, the round trip below then compares the grid alone.
StandaloneTrack Unloaded() {
  StandaloneTrack track;
  track.storage_format = StorageFormat::Raw;
  return track;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Bytes> parts = SplitInput(data, size, 3);
  const std::string folder = Folder();
  Empty(folder);
  const bool replay = LocateReplayTrack(parts[0]) != 0;
  const std::string path = folder + (replay ? "RACE.RPL" : "TRACK.TRK");
  LoadContext context;
  context.registry_path = folder + REGISTRY_FILE_NAME;
  FUZZ_REQUIRE(WriteFileAtomic(path, parts[0]) && WriteFileAtomic(context.registry_path, parts[2]));

  // The first load names the track, and with it the companion to look for.
  StandaloneTrack first = Unloaded();
  FUZZ_REQUIRE(LoadTrackFile(path, first.Records(), context));
  FUZZ_REQUIRE(first.current_file_name.find(PATH_SEPARATOR) == std::string::npos);
  FUZZ_REQUIRE(WriteFileAtomic(CompanionFileName(folder + first.current_file_name), parts[1]));
  StandaloneTrack loaded = Unloaded();
  FUZZ_REQUIRE(LoadTrackFile(path, loaded.Records(), context));

  const std::string saved = folder + "SAVED.TRK";
  if (SaveTrackFile(saved, loaded.Records(), 0) != TrackWriteResult::Written) return 0;
  StandaloneTrack again = Unloaded();
  FUZZ_REQUIRE(LoadTrackFile(saved, again.Records(), context));
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      FUZZ_REQUIRE(again.grid.At(x, y).track == loaded.grid.At(x, y).track);
      FUZZ_REQUIRE(again.grid.At(x, y).terrain == loaded.grid.At(x, y).terrain);
    }
  FUZZ_REQUIRE(again.grid.background == loaded.grid.background);
  if (loaded.storage_format == StorageFormat::Raw) return 0;
  FUZZ_REQUIRE(again.storage_format == loaded.storage_format);
  FUZZ_REQUIRE(again.grid.cells == loaded.grid.cells);
  FUZZ_REQUIRE(StoredForm(again.metadata, again.storage_format) == StoredForm(loaded.metadata, loaded.storage_format));
  return 0;
}
