// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Filling the World when the saver starts and emptying it at the end.
#include <algorithm>

#include "render/picture_texture.h"
#include "sim/car.h"
#include "sim/skid_trail.h"
#include "formats/car_catalogue.h"
#include "render/car_type.h"
#include "core/process_state.h"
#include "render/rendered_world.h"
#include "platform/seam/gl.h"
#include "platform/seam/messages.h"
#include "render/fleet.h"
#include "render/sky.h"
#include "render/start_preparation.h"
#include "settings/settings.h"
#include "settings/settings_limits.h"

namespace skid {

namespace {

void giveType(Car& car, const CarType& type, std::int32_t paintJob) {
  car.model = cloneCarSkeleton(*type.skeleton);
  car.carType = &type;
  car.paintJob = paintJob;
  car.state = Waiting;
  // A pack without a positive mass would divide the car's forces by zero; its
  // cars keep the usual mass instead.
  if (type.mass > 0) car.mass = car.inertia = static_cast<float>(type.mass);
}

// Paint jobs are drawn once, at the start, so one that no car of this run wears
// would never be seen: its pixels go now, and it is never made into a texture.
void dropUnwornPaintJobs(PreparedStart& prepared, std::size_t choices) {
  const auto chosen = prepared.fleet.begin() + static_cast<std::ptrdiff_t>(choices);
  for (std::size_t entry = 0; entry < prepared.carTypes.size(); ++entry) {
    if (!prepared.carTypes[entry]) continue;
    std::vector<TexturePixels>& jobs = prepared.carTypes[entry]->textures;
    for (std::size_t job = 0; job < jobs.size(); ++job) {
      const bool worn = std::any_of(prepared.fleet.begin(), chosen, [&](const FleetChoice& choice) {
        return static_cast<std::size_t>(choice.entry) == entry && static_cast<std::size_t>(choice.paintJob) == job;
      });
      if (!worn) jobs[job] = TexturePixels{};
    }
  }
}

}  // namespace

bool createFleet(RenderedWorld& world, std::int32_t carCount, PreparedStart& prepared) {
  world.cars.clear();
  if (world.catalogue.entryCount() <= 0) return false;
  world.carTypes.resize(world.catalogue.entries.size());
  world.cars.resize(static_cast<std::size_t>(std::max(carCount, 0)));
  const std::size_t choices = std::min(world.cars.size(), prepared.fleet.size());
  dropUnwornPaintJobs(prepared, choices);
  for (std::size_t c = 0; c < choices; ++c) {
    const FleetChoice& choice = prepared.fleet[c];
    const auto index = static_cast<std::size_t>(choice.entry);
    LoadedCarType& slot = world.carTypes[index];
    // Types are made on first use only; a failed one has shown its error, and no
    // later draw happened.
    if ((!slot.loaded && !uploadCarType(*prepared.carTypes[index], slot)) || !slot.type || !slot.type->skeleton ||
        !slot.type->model) {
      processState().random.seed(choice.randomAfterEntry);
      return false;
    }
    giveType(world.cars[c], *slot.type, choice.paintJob);
  }
  return true;
}

DataLoad setUpWorld(RenderedWorld& world, Settings& settings, PreparedStart prepared) {
  // The settings file may hold any number: the fleet and the trail ring are
  // sized from bounded ones.
  const std::int32_t carCount = usableCarCount(settings.NumCars);
  const std::int32_t skidCount = usableSkidCount(settings.NumSkids);
  world.dataFolder = settings.dataPath;
  world.carScale = carScaleOf(settings);

  world.catalogue = std::move(prepared.catalogue);
  if (!prepared.catalogueBuilt) {
    platform::showError(UserMessage::NoDataFilesFound, settings.dataPath);
    return DataLoad::Unusable;
  }
  settings.DataSelection.clear();

  if (!createFleet(world, carCount, prepared)) return DataLoad::Unusable;
  switch (setUpSky(world, prepared.sky, settings.WantSky)) {
    case DataLoad::Loaded: break;
    case DataLoad::LeftOut:
      // Without a sky the run goes on; the setting changes for this run only.
      settings.WantSky = false;
      break;
    case DataLoad::Unusable: return DataLoad::Unusable;
  }
  setUpTrailRing(world, carCount, skidCount);
  world.shadowTexture = uploadMipmappedTexture(prepared.shadow);
  return DataLoad::Loaded;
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
