// The binary metadata block ("smdf" chunks): what was read is saved and read
// back the same, so a load and a save lose nothing more than the first load
// dropped.
#include "files/metadata_forms.h"
#include "fuzz_input.h"
#include "metadata_stored_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TrackMetadata metadata;
  TrackGrid grid;
  ReadBinaryMetadata(InputBytes(data, size), metadata, grid);
  // Saving names this program when no tool is known; that is what comes back.
  const Bytes saved = WriteTrackMetadata(metadata, grid, StorageFormat::BinarySplit, metadata.session_start);
  TrackMetadata again;
  TrackGrid grid_again;
  ReadBinaryMetadata(saved, again, grid_again);
  FUZZ_REQUIRE(StoredForm(again, StorageFormat::BinarySplit) == StoredForm(metadata, StorageFormat::BinarySplit));
  FUZZ_REQUIRE(grid_again == grid);
  return 0;
}
