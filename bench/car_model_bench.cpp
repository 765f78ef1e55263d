// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The per-car, per-frame cost of the jointed model: the pose update after the
// driving code turned the wheels and leaned the body, and the drawing of the car.
#include <benchmark/benchmark.h>

#include "platform/seam/gl.h"
#include "platform/offscreen/offscreen_context.h"
#include "render/car_model.h"
#include "sim/car_skeleton.h"
#include "support/ms3d_builder.h"

namespace {

using skid::testing::addCarSkeleton;
using skid::testing::addGroup;
using skid::testing::addSquare;

// The skeleton of a car with one group of a few hundred triangles per joint.
skid::Ms3dModel benchCarMesh() {
  skid::Ms3dModel model;
  addCarSkeleton(model);
  for (std::int8_t joint = 0; joint < static_cast<std::int8_t>(model.joints.size()); ++joint) {
    const std::uint8_t group = addGroup(model);
    for (int square = 0; square < 100; ++square) addSquare(model, group, square * 0.1f, joint, 0.05f, joint);
  }
  skid::prepareJoints(model);
  return model;
}

// What animating a driving car dirties each frame: the four wheels and the body.
void turnWheelsAndBody(skid::CarSkeleton& car, float angle) {
  for (const int joint : {7, 8, 9, 10, 11}) {
    skid::ModelJoint& j = car.joints[joint];
    j.animQuaternion = skid::quaternionFromEulerDegrees(angle, 0, 0);
    j.animMatrix.setRotation(skid::matrixFromQuaternion(j.animQuaternion));
    car.dirty[joint] = 1;
  }
}

void BM_UpdateJoints(benchmark::State& state) {
  const auto carTemplate = skid::buildCarSkeleton(benchCarMesh());
  const auto car = skid::cloneCarSkeleton(*carTemplate);
  float angle = 0;
  for (auto _ : state) {
    turnWheelsAndBody(*car, angle += 1.0f);
    skid::updateJoints(*car);
    benchmark::DoNotOptimize(car->joints.back().absolute);
  }
}
BENCHMARK(BM_UpdateJoints);

void BM_DrawCarModel(benchmark::State& state) {
  skid::platform::OffscreenContext context(256, 256);
  if (!context.valid()) {
    state.SkipWithError("no offscreen context");
    return;
  }
  const skid::Ms3dModel mesh = benchCarMesh();
  const auto carModel = skid::buildCarModel(mesh);
  const auto car = skid::cloneCarSkeleton(*skid::buildCarSkeleton(mesh));
  skid::updateJoints(*car);
  for (auto _ : state) {
    skid::drawCarModel(*carModel, *car);
    glFinish();
  }
}
BENCHMARK(BM_DrawCarModel)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
