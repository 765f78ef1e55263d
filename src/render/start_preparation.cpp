// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/start_preparation.h"

#include <algorithm>

#include "core/process_state.h"
#include "formats/alpha_modes.h"
#include "render/picture_texture.h"
#include "settings/folder_path.h"
#include "settings/settings_limits.h"

namespace skid {
namespace {

constexpr int kShadowBitmap = 110;

// A random entry, from the user's selection when there is one; the first draw is
// made either way.
std::int32_t drawCatalogueEntry(const CarCatalogue& catalogue) {
  RandomGenerator& random = processState().random;
  std::int32_t index = random.below(catalogue.entryCount());
  if (catalogue.selectedCount() > 0)
    index = catalogue.selectedIndexes[static_cast<std::size_t>(random.below(catalogue.selectedCount()))];
  return index;
}

// Each car's type (decoded on first use only) and paint job; false at the first
// type that fails.
bool chooseFleet(PreparedStart& prepared, std::int32_t carCount, const std::string& dataFolder, float carScale) {
  const CarCatalogue& catalogue = prepared.catalogue;
  if (catalogue.entryCount() <= 0) return false;
  prepared.carTypes.resize(catalogue.entries.size());
  for (std::int32_t car = 0; car < std::max(carCount, 0); ++car) {
    FleetChoice& choice = prepared.fleet.emplace_back();
    choice.entry = drawCatalogueEntry(catalogue);
    choice.randomAfterEntry = processState().random.state();
    std::unique_ptr<DecodedCarType>& type = prepared.carTypes[static_cast<std::size_t>(choice.entry)];
    if (!type) {
      type = std::make_unique<DecodedCarType>();
      const std::string& fileName = catalogue.entries[static_cast<std::size_t>(choice.entry)].fileName;
      if (!decodeCarType(dataFolder + fileName, carScale, *type)) return false;
    }
    choice.paintJob = processState().random.below(type->textureCount);
  }
  return true;
}

}  // namespace

float carScaleOf(const Settings& settings) { return static_cast<float>(usableCarSize(settings.CarSize)) * 0.01f; }

PreparedStart prepareStart(const Settings& settings) {
  PreparedStart prepared;
  const std::string dataFolder = withFinalSeparator(settings.dataPath);
  prepared.catalogue.folder = dataFolder;
  if (!prepared.catalogue.build()) return prepared;
  prepared.catalogueBuilt = true;
  prepared.catalogue.applySelection(settings.DataSelection.data(),
                                    static_cast<std::uint32_t>(settings.DataSelection.size()));
  if (!chooseFleet(prepared, usableCarCount(settings.NumCars), dataFolder, carScaleOf(settings))) return prepared;
  prepared.sky = decodeSky(dataFolder, settings.WantSky);
  decodeBitmapPixels(kShadowBitmap, kAlphaFromBrightness, prepared.shadow);
  prepared.background = prepareBackground(groundFactsOf(settings));
  return prepared;
}

StartPreparation::StartPreparation(const Settings& settings)
    : prepared_(std::async(std::launch::async | std::launch::deferred, [settings] { return prepareStart(settings); })) {
}

StartPreparation::~StartPreparation() {
  if (prepared_.valid()) prepared_.wait();
}

bool StartPreparation::ready(std::chrono::milliseconds timeout) const {
  return prepared_.wait_for(timeout) != std::future_status::timeout;
}

PreparedStart StartPreparation::take() { return prepared_.get(); }

}  // namespace skid
