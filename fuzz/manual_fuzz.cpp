// "manual.txt": any text gives lines the help viewer can page and jump in.
#include "fuzz_input.h"
#include "screens/manual.h"

// Parses the input as a manual, then checks that contents entries lead to line numbers from 0 to
// the line count and that scroll positions clamp into the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ManualLines manual = ParseManual(InputBytes(data, size));
  FUZZ_REQUIRE(manual.size() <= MANUAL_LINES);
  const int last = static_cast<int>(manual.size());
  for (const std::string& line : manual) {
    IsManualHeading(line);
    if (int section = ContentsEntryNumber(line)) {
      int target = SectionLine(manual, section);
      FUZZ_REQUIRE(target >= 0 && target <= last);
    }
  }
  for (int top : {-5, 0, 1, last - MANUAL_PAGE_LINES, last, last + 7}) {
    int clamped = ClampTopLine(manual, top);
    // An empty manual has last == 0, so no top line could be both at least 1 and at most last;
    // only the lower bound holds then.
    FUZZ_REQUIRE(clamped >= 1 && (clamped <= last || last == 0));
  }
  return 0;
}
