// The text metadata form ("[smdf]" lines): what was read is saved and read
// back the same, but for the blanks around a value, which a line of text does
// not keep.
#include "files/metadata_forms.h"
#include "fuzz_input.h"
#include "platform/text.h"

namespace {

TrackMetadata WithoutOuterBlanks(TrackMetadata metadata) {
  for (std::string* text : {&metadata.title, &metadata.author, &metadata.comment, &metadata.tour_info, &metadata.tool})
    *text = Trimmed(*text);
  return metadata;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TrackMetadata metadata;
  ReadTextMetadata(InputBytes(data, size), metadata);
  // Saving names this program when no tool is known; that is what comes back.
  TrackGrid grid;
  const Bytes saved = WriteTrackMetadata(metadata, grid, StorageFormat::TextSplit, metadata.session_start);
  TrackMetadata again;
  ReadTextMetadata(saved, again);
  FUZZ_REQUIRE(again == WithoutOuterBlanks(metadata));
  return 0;
}
