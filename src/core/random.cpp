#include "core/random.h"

#include "platform/clock.h"

namespace skid {

RandomGenerator& sharedRandom() {
  static RandomGenerator generator;
  return generator;
}

void seedRandom() { seedRandom(static_cast<std::uint32_t>(platform::secondsSinceEpoch())); }

void seedRandom(std::uint32_t seed) { sharedRandom().seed(seed); }

}  // namespace skid
