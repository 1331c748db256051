// "handicap.cfg": any text gives a car list the lap-time estimates can use.
#include "files/configuration.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CarList list = ParseCarList(std::string(reinterpret_cast<const char*>(data), size));
  FUZZ_REQUIRE(!list.cars.empty() && list.cars.size() <= MAX_CARS);
  FUZZ_REQUIRE(list.reference_car >= 1 && list.reference_car <= static_cast<int>(list.cars.size()));
  for (const CarHandicap& car : list.cars) FUZZ_REQUIRE(car.car_id.size() == 4);
  return 0;
}
