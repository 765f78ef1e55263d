// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The cost of one frame of driving: think, move and collide for every car, then
// the fading of the trails, on a ground of 44 x 33 world units.
#include <benchmark/benchmark.h>

#include "sim/car.h"
#include "core/process_state.h"
#include "sim/world.h"
#include "support/hand_made_car.h"

namespace {

void BM_UpdateWorld(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  skid::processState().random.seed(1);
  auto type = skid::testing::makeCarBlueprint();
  skid::World world;
  skid::testing::fillWorld(world, *type, cars);
  // Let the fleet come on stage and spread out before measuring.
  for (int frame = 0; frame < 300; ++frame) skid::updateWorld(world, 1.0f / 30.0f);
  for (auto _ : state) {
    skid::updateWorld(world, 1.0f / 30.0f);
    benchmark::DoNotOptimize(world.cars.data());
  }
  state.SetItemsProcessed(state.iterations() * cars);
}
BENCHMARK(BM_UpdateWorld)->Arg(5)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
