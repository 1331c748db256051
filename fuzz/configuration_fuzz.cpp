// "plyme.cfg": any text gives settings within their limits.
#include "files/configuration.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Settings settings;
  std::string track_directory;
  ParseConfiguration(std::string(reinterpret_cast<const char*>(data), size), settings, track_directory);
  FUZZ_REQUIRE(settings.shortcuts.size() <= MAX_SHORTCUTS);
  // An empty path stands for the starting directory; any other ends in a
  // separator (a DOS one kept from an old file included).
  for (const DirectoryLink& link : settings.shortcuts)
    FUZZ_REQUIRE(link.path.empty() || link.path.back() == PATH_SEPARATOR || link.path.back() == '\\');
  ConfigurationText(settings, track_directory);
  return 0;
}
