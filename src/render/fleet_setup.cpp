// Filling the World when the saver starts and emptying it at the end.
#include <algorithm>

#include "formats/alpha_modes.h"
#include "render/picture_texture.h"
#include "sim/car.h"
#include "sim/skid_trail.h"
#include "formats/car_catalogue.h"
#include "render/car_type.h"
#include "core/process_state.h"
#include "render/rendered_world.h"
#include "platform/gl.h"
#include "platform/messages.h"
#include "render/fleet.h"
#include "render/sky.h"
#include "settings/settings.h"
#include "settings/settings_limits.h"

namespace skid {

namespace {

constexpr int kShadowBitmap = 110;

// A random entry, from the user's selection when there is one; the first draw is
// made either way.
CatalogueEntry& drawCatalogueEntry(CarCatalogue& catalogue) {
  std::int32_t index = processState().random.below(catalogue.entryCount());
  if (catalogue.selectedCount() > 0)
    index = catalogue.selectedIndexes[static_cast<std::size_t>(processState().random.below(catalogue.selectedCount()))];
  return catalogue.entries[static_cast<std::size_t>(index)];
}

void giveType(Car& car, const CarType& type) {
  car.model = cloneCarSkeleton(*type.skeleton);
  car.carType = &type;
  car.paintJob = processState().random.below(type.textureCount());
  car.state = Waiting;
  // A pack without a positive mass would divide the car's forces by zero; its
  // cars keep the usual mass instead.
  if (type.mass > 0) car.mass = car.inertia = static_cast<float>(type.mass);
}

}  // namespace

bool createFleet(World& world, std::int32_t carCount) {
  CarCatalogue& catalogue = world.catalogue;
  world.cars.clear();
  if (catalogue.entryCount() <= 0) return false;
  world.cars.resize(static_cast<std::size_t>(std::max(carCount, 0)));
  for (Car& car : world.cars) {
    CatalogueEntry& entry = drawCatalogueEntry(catalogue);
    // Types are read on first use only; a failed load has shown its message
    // and asked the saver to quit.
    if (!entry.loaded && !loadCarType(entry, world.dataFolder, world.carScale)) return false;
    if (!entry.carType || !entry.carType->skeleton || !entry.carType->model) return false;
    giveType(car, *entry.carType);
  }
  return true;
}

bool setUpWorld(RenderedWorld& world, Settings& settings) {
  // The settings file may hold any number: the fleet and the trail ring are
  // sized from bounded ones.
  const std::int32_t carCount = usableCarCount(settings.NumCars);
  const std::int32_t skidCount = usableSkidCount(settings.NumSkids);
  world.settings = &settings;
  world.dataFolder = settings.dataPath;
  world.carScale = static_cast<float>(usableCarSize(settings.CarSize)) * 0.01f;

  world.catalogue.folder = world.dataFolder;
  if (!world.catalogue.build()) {
    platform::showErrorAndQuit(kNoDataFilesMessage);
    return false;
  }
  world.catalogue.applySelection(settings.DataSelection.data(),
                                 static_cast<std::uint32_t>(settings.DataSelection.size()));
  settings.DataSelection.clear();

  if (!createFleet(world, carCount)) return false;
  // Without a sky the run goes on; the setting changes for this run only.
  if (!setUpSky(world)) settings.WantSky = false;
  setUpTrailRing(world, carCount, skidCount);
  world.shadowTexture = loadBitmapTexture(kShadowBitmap, kAlphaFromBrightness);
  return true;
}

void tearDownWorld(RenderedWorld& world) {
  std::vector<Car>().swap(world.cars);
  std::vector<SkidTrail>().swap(world.trails);
  world.skyTextures.clear();
  if (world.skyList != 0) glDeleteLists(world.skyList, 1);
  world.skyList = 0;
  if (world.shadowTexture != 0) {
    const GLuint name = world.shadowTexture;
    glDeleteTextures(1, &name);
  }
  world.shadowTexture = 0;
  world.catalogue.selectedIndexes.clear();
}

}  // namespace skid
