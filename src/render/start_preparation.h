// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The start's work that needs no GL context: the car catalogue, the fleet's
// random draws with the car types they pick, the sky, the shadow and the ground
// picture, read and decoded in the order the start has always made them. It runs
// on a thread of its own while the window system loads the GL driver and makes
// the context; the GL thread then only uploads, compiles and draws.
#pragma once
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "formats/car_catalogue.h"
#include "render/background_loader.h"
#include "render/car_type.h"
#include "render/sky.h"
#include "render/texture_pixels.h"
#include "settings/settings.h"

namespace skid {

// One car of the fleet as the draws made it.
struct FleetChoice {
  std::int32_t entry = 0;     // the catalogue entry drawn
  std::int32_t paintJob = 0;  // drawn once the entry's type decoded
  // The generator right after the entry's draw: a type that then fails on the GL
  // thread ends the start there, and the draws made beyond it are taken back.
  std::uint32_t randomAfterEntry = 0;
};

struct PreparedStart {
  bool catalogueBuilt = false;
  CarCatalogue catalogue;  // the selection applied
  // In the order of the cars. After a type that failed to decode its choice is
  // the last, and nothing after the fleet was prepared.
  std::vector<FleetChoice> fleet;
  std::vector<std::unique_ptr<DecodedCarType>> carTypes;  // by catalogue entry; none until drawn
  DecodedSky sky;
  TexturePixels shadow;
  PreparedBackground background;
};

// The car scale the settings ask for, as every car of the run is drawn at.
float carScaleOf(const Settings& settings);

// Everything in series on this thread. Draws from the shared generator, which
// must be seeded already.
PreparedStart prepareStart(const Settings& settings);

class StartPreparation {
 public:
  // Begins preparing for a copy of the settings, on a thread of its own where
  // one can be had (in series at take otherwise). From here until take, nothing
  // else may draw from the shared generator.
  explicit StartPreparation(const Settings& settings);
  // Waits for the thread, so an abandoned start leaves nothing running; a quit
  // posted meanwhile cuts the decoding of a picture short.
  ~StartPreparation();
  StartPreparation(const StartPreparation&) = delete;
  StartPreparation& operator=(const StartPreparation&) = delete;

  // True once the work is done, after waiting at most timeout for it. Work
  // without a thread of its own is done at take, and counts as ready.
  bool ready(std::chrono::milliseconds timeout) const;
  // Waits for the work and hands it over; call it once.
  PreparedStart take();

 private:
  std::future<PreparedStart> prepared_;
};

}  // namespace skid
