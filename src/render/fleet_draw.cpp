// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The fleet's frame: skid marks flat on the ground, then each car over its soft
// shadow.
#include "sim/car.h"
#include "sim/skid_trail.h"
#include "render/car_model.h"
#include "render/car_type.h"
#include "render/rendered_world.h"
#include "platform/seam/gl.h"
#include "render/fleet.h"

namespace skid {

namespace {

// The shadow is 10 % larger than the car's footprint and lies just above the
// ground.
constexpr float kShadowMargin = 1.1f;
constexpr float kShadowHeight = 0.025f;

void drawShadow(const CarSkeleton& model, std::uint32_t shadowTexture) {
  const float minX = model.boundsMin.x * kShadowMargin, maxX = model.boundsMax.x * kShadowMargin;
  const float minZ = model.boundsMin.z * kShadowMargin, maxZ = model.boundsMax.z * kShadowMargin;
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glColor4f(0, 0, 0, 1);
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2f(0, 0);
  glVertex3f(minX, kShadowHeight, maxZ);
  glTexCoord2f(1, 0);
  glVertex3f(maxX, kShadowHeight, maxZ);
  glTexCoord2f(0, 1);
  glVertex3f(minX, kShadowHeight, minZ);
  glTexCoord2f(1, 1);
  glVertex3f(maxX, kShadowHeight, minZ);
  glEnd();
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glColor4f(1, 1, 1, 1);
}

}  // namespace

void drawSkidTrails(const World& world) {
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  for (const SkidTrail& trail : world.trails) {
    if (!trail.active) continue;
    glBegin(GL_TRIANGLE_STRIP);
    for (int j = 0; j <= trail.lastSection; ++j) {
      const SkidSection& section = trail.sections[j];
      glColor4f(0, 0, 0, trail.alpha[j]);
      glVertex3f(section.first.x, section.first.y, section.first.z);
      glVertex3f(section.second.x, section.second.y, section.second.z);
    }
    glEnd();
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glColor4f(1, 1, 1, 1);
}

void drawCar(const Car& car, float carScale, std::uint32_t shadowTexture) {
  // Only the renderer's own car types carry what a car is drawn with.
  const auto* type = dynamic_cast<const CarType*>(car.carType);
  if (car.state == Waiting || !car.model || !type || !type->model) return;
  glPushMatrix();
  glTranslatef(carScale * car.position.x, 0, carScale * car.position.z);
  glRotatef(car.orientation.y, 0, 1, 0);
  drawShadow(*car.model, shadowTexture);
  glBindTexture(GL_TEXTURE_2D, type->paintTexture(car.paintJob));
  drawCarModel(*type->model, *car.model);
  glPopMatrix();
  glColor4f(1, 1, 1, 1);
}

void drawCars(const RenderedWorld& world) {
  for (const Car& car : world.cars) drawCar(car, world.carScale, world.shadowTexture);
}

void drawCarsAndTrails(const RenderedWorld& world) {
  drawSkidTrails(world);
  glPushMatrix();
  drawCars(world);
  glPopMatrix();
}

}  // namespace skid
