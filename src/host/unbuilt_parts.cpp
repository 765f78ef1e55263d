#include "host/unbuilt_parts.h"

#include "behaviour/car.h"
#include "data/car_catalogue.h"
#include "host/world.h"
#include "settings/settings.h"

namespace skid {

bool setUpWorld(World& world, Settings& settings) {
  world.settings = &settings;
  world.carScale = static_cast<float>(settings.CarSize) * 0.01f;
  return true;
}
void tearDownWorld(World& world) { world.cars.clear(); }

}  // namespace skid
