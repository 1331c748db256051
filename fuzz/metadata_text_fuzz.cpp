// The text metadata form ("[smdf]" lines): what was read is saved and read
// back the same, and so is any record at all (texts with line breaks, control
// characters and blanks at either end, impossible dates), here the one the
// binary reader makes of the same bytes.
#include "files/metadata_forms.h"
#include "fuzz_input.h"
#include "metadata_stored_form.h"

namespace {

// Saved in the text form and read again, the record is what the form keeps of it.
void RequireTextRoundTrip(TrackMetadata metadata) {
  // Saving names this program when no tool is known; that is what comes back.
  TrackGrid grid;
  const Bytes saved = WriteTrackMetadata(metadata, grid, StorageFormat::TextSplit, metadata.session_start);
  TrackMetadata again;
  ReadTextMetadata(saved, again);
  FUZZ_REQUIRE(StoredForm(again, StorageFormat::TextSplit) == StoredForm(metadata, StorageFormat::TextSplit));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes input = InputBytes(data, size);
  TrackMetadata read_as_text;
  ReadTextMetadata(input, read_as_text);
  RequireTextRoundTrip(read_as_text);
  TrackMetadata read_as_binary;
  TrackGrid grid;
  ReadBinaryMetadata(input, read_as_binary, grid);
  RequireTextRoundTrip(read_as_binary);
  return 0;
}
