// The headless script language: any text parses into steps or names the
// faulty line.
#include "app/script.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TrackGrid grid;
  std::string error;
  const auto steps = ParseScript(std::string(reinterpret_cast<const char*>(data), size), grid, error);
  FUZZ_REQUIRE(steps.has_value() == error.empty());
  return 0;
}
