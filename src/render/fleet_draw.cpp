// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The fleet's frame: skid marks flat on the ground, the soft shadows, then the
// cars. Marks and shadows go to the GL from vertex arrays, one draw each; the
// cars go grouped by paint job, so each texture is bound once per frame.
#include <algorithm>
#include <cmath>

#include "sim/car.h"
#include "sim/skid_trail.h"
#include "render/car_model.h"
#include "render/car_type.h"
#include "render/rendered_world.h"
#include "platform/seam/gl.h"
#include "render/fleet.h"

namespace skid {

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Vec3 goes to the GL as three packed floats");
static_assert(sizeof(TexturedPoint) == 5 * sizeof(float), "TexturedPoint is the GL's T2F_V3F layout");

namespace {

// The shadow is 10 % larger than the car's footprint and lies just above the
// ground.
constexpr float kShadowMargin = 1.1f;
constexpr float kShadowHeight = 0.025f;

// Only the renderer's own car types carry what a car is drawn with.
const CarType* drawnType(const Car& car) {
  const auto* type = dynamic_cast<const CarType*>(car.carType);
  if (car.state == Waiting || !car.model || !type || !type->model) return nullptr;
  return type;
}

void appendMarkVertex(FleetArrays& arrays, const Vec3& position, float alpha) {
  arrays.markPositions.push_back(position);
  for (const float channel : {0.0f, 0.0f, 0.0f, alpha}) arrays.markColours.push_back(channel);
}

// Every trail joins the one strip at an even vertex, so its triangles keep the
// corners and the winding its own strip gave them; the two vertices repeated at
// each join make triangles of no area, which the GL drops.
void fillMarks(const World& world, FleetArrays& arrays) {
  arrays.markPositions.clear();
  arrays.markColours.clear();
  for (const SkidTrail& trail : world.trails) {
    if (!trail.active || trail.lastSection < 0) continue;
    const int sections = std::min(trail.lastSection + 1, SkidTrail::kMaxSections);
    if (!arrays.markPositions.empty()) {
      const Vec3 previous = arrays.markPositions.back();
      appendMarkVertex(arrays, previous, 0);
      appendMarkVertex(arrays, trail.sections[0].first, 0);
    }
    for (int j = 0; j < sections; ++j) {
      appendMarkVertex(arrays, trail.sections[j].first, trail.alpha[j]);
      appendMarkVertex(arrays, trail.sections[j].second, trail.alpha[j]);
    }
  }
}

// The shadow's corners placed on the CPU, as the car's translation and heading
// would place them, in the order and winding of the strip each once was.
void addShadow(const Car& car, float carScale, std::vector<TexturedPoint>& corners) {
  const CarSkeleton& model = *car.model;
  const float minX = model.boundsMin.x * kShadowMargin, maxX = model.boundsMax.x * kShadowMargin;
  const float minZ = model.boundsMin.z * kShadowMargin, maxZ = model.boundsMax.z * kShadowMargin;
  const double radians = car.orientation.y * kDegreesToRadians;
  const auto c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
  const float cx = carScale * car.position.x, cz = carScale * car.position.z;
  const auto placed = [&](float u, float v, float x, float z) {
    return TexturedPoint{u, v, {cx + c * x + s * z, kShadowHeight, cz - s * x + c * z}};
  };
  const TexturedPoint strip[4] = {placed(0, 0, minX, maxZ), placed(1, 0, maxX, maxZ), placed(0, 1, minX, minZ),
                                  placed(1, 1, maxX, minZ)};
  corners.insert(corners.end(), {strip[0], strip[1], strip[2], strip[2], strip[1], strip[3]});
}

// Turns the depth test off for the flat layers when the frame's depth is untouched.
class FlatLayerDepth {
 public:
  explicit FlatLayerDepth(FleetDepth depth) : untested_(depth == FleetDepth::Untouched) {
    if (untested_) glDisable(GL_DEPTH_TEST);
  }
  ~FlatLayerDepth() {
    if (untested_) glEnable(GL_DEPTH_TEST);
  }
  FlatLayerDepth(const FlatLayerDepth&) = delete;
  FlatLayerDepth& operator=(const FlatLayerDepth&) = delete;

 private:
  bool untested_;
};

void drawShadows(const RenderedWorld& world, FleetArrays& arrays, FleetDepth depth) {
  arrays.shadowCorners.clear();
  for (const Car& car : world.cars)
    if (drawnType(car)) addShadow(car, world.carScale, arrays.shadowCorners);
  if (arrays.shadowCorners.empty()) return;
  // Black lit or unlit is black, so the light is left out of the shadows.
  const bool lit = glIsEnabled(GL_LIGHTING);
  glDisable(GL_LIGHTING);
  glBindTexture(GL_TEXTURE_2D, world.shadowTexture);
  glDepthMask(GL_FALSE);
  const FlatLayerDepth flat(depth);
  glEnable(GL_BLEND);
  glColor4f(0, 0, 0, 1);
  glInterleavedArrays(GL_T2F_V3F, 0, arrays.shadowCorners.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(arrays.shadowCorners.size()));
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glColor4f(1, 1, 1, 1);
  if (lit) glEnable(GL_LIGHTING);
}

void drawCarBody(const Car& car, const CarType& type, float carScale) {
  glPushMatrix();
  glTranslatef(carScale * car.position.x, 0, carScale * car.position.z);
  glRotatef(car.orientation.y, 0, 1, 0);
  drawCarModel(*type.model, *car.model);
  glPopMatrix();
}

void drawCars(const RenderedWorld& world, FleetArrays& arrays, FleetDepth depth) {
  drawShadows(world, arrays, depth);
  arrays.carsByPaint.clear();
  for (const Car& car : world.cars)
    if (drawnType(car)) arrays.carsByPaint.push_back(&car);
  const auto paintOf = [](const Car* car) { return drawnType(*car)->paintTexture(car->paintJob); };
  std::stable_sort(arrays.carsByPaint.begin(), arrays.carsByPaint.end(),
                   [&](const Car* a, const Car* b) { return paintOf(a) < paintOf(b); });
  GLuint bound = 0;
  bool anyBound = false;
  for (const Car* car : arrays.carsByPaint) {
    const CarType& type = *drawnType(*car);
    const GLuint paint = type.paintTexture(car->paintJob);
    if (!anyBound || paint != bound) glBindTexture(GL_TEXTURE_2D, paint);
    bound = paint;
    anyBound = true;
    drawCarBody(*car, type, world.carScale);
  }
  glColor4f(1, 1, 1, 1);
}

}  // namespace

void drawSkidTrails(const World& world, FleetArrays& arrays, FleetDepth depth) {
  fillMarks(world, arrays);
  if (arrays.markPositions.empty()) return;
  // Black with an alpha is all the light makes of a mark, so it is drawn unlit.
  const bool lit = glIsEnabled(GL_LIGHTING);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  const FlatLayerDepth flat(depth);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, arrays.markPositions.data());
  glColorPointer(4, GL_FLOAT, 0, arrays.markColours.data());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(arrays.markPositions.size()));
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  if (lit) glEnable(GL_LIGHTING);
  glColor4f(1, 1, 1, 1);
}

void drawCarsAndTrails(RenderedWorld& world, FleetDepth depth) {
  drawSkidTrails(world, world.fleetArrays, depth);
  glPushMatrix();
  drawCars(world, world.fleetArrays, depth);
  glPopMatrix();
}

}  // namespace skid
