// The text metadata form ("[smdf]" lines): what was read is saved and read
// back the same.
#include "files/metadata_forms.h"
#include "fuzz_input.h"
#include "metadata_stored_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TrackMetadata metadata;
  ReadTextMetadata(InputBytes(data, size), metadata);
  // Saving names this program when no tool is known; that is what comes back.
  TrackGrid grid;
  const Bytes saved = WriteTrackMetadata(metadata, grid, StorageFormat::TextSplit, metadata.session_start);
  TrackMetadata again;
  ReadTextMetadata(saved, again);
  FUZZ_REQUIRE(StoredForm(again, StorageFormat::TextSplit) == StoredForm(metadata, StorageFormat::TextSplit));
  return 0;
}
