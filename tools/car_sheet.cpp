// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "car_sheet.h"

#include <algorithm>
#include <cmath>

#include "platform/seam/gl.h"

namespace skid::tools {

namespace {

void lightAtEye() {
  const GLfloat ambient[] = {0.25f, 0.25f, 0.25f, 1};
  const GLfloat diffuse[] = {0.85f, 0.85f, 0.85f, 1};
  const GLfloat position[] = {0.3f, 1.0f, 0.6f, 0};
  glPushMatrix();
  glLoadIdentity();
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glPopMatrix();
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

// A grey ground square under the car, so that the wheels stand on something.
void drawGround(float extent) {
  glDisable(GL_TEXTURE_2D);
  glColor3f(0.45f, 0.47f, 0.46f);
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  glVertex3f(-extent, 0, extent);
  glVertex3f(extent, 0, extent);
  glVertex3f(extent, 0, -extent);
  glVertex3f(-extent, 0, -extent);
  glEnd();
  glColor3f(1, 1, 1);
  glEnable(GL_TEXTURE_2D);
}

void drawCell(const CarModel& model, const CarSkeleton& pose, std::uint32_t paint, int x, int y, int size,
              bool fromAbove) {
  glViewport(x, y, size, size);
  glScissor(x, y, size, size);
  glClearColor(0.93f, 0.94f, 0.96f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const Vec3 lo = pose.boundsMin, hi = pose.boundsMax;
  const float length = std::max({hi.z - lo.z, hi.x - lo.x, hi.y - lo.y});
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(30.0, 1.0, length * 0.1, length * 20.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const double distance = length * 2.1;
  if (fromAbove) {
    gluLookAt(0, distance, 0, 0, 0, 0, 0, 0, 1);
  } else {
    gluLookAt(distance * 0.62, distance * 0.38, distance * 0.62, 0, (hi.y - lo.y) * 0.3, 0, 0, 1, 0);
  }
  lightAtEye();
  if (!fromAbove) drawGround(length);
  glBindTexture(GL_TEXTURE_2D, paint);
  drawCarModel(model, pose);
}

}  // namespace

void sheetSize(const std::vector<SheetCar>& cars, int cellSize, int& width, int& height) {
  std::size_t columns = 1;
  for (const SheetCar& car : cars) columns = std::max(columns, car.paints.size() * 2);
  width = static_cast<int>(columns) * cellSize;
  height = static_cast<int>(std::max<std::size_t>(cars.size(), 1)) * cellSize;
}

void drawCarSheet(const std::vector<SheetCar>& cars, int cellSize) {
  int width = 0, height = 0;
  sheetSize(cars, cellSize, width, height);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  for (std::size_t row = 0; row < cars.size(); ++row) {
    const SheetCar& car = cars[row];
    if (car.model == nullptr || car.pose == nullptr) continue;
    const int y = height - static_cast<int>(row + 1) * cellSize;
    for (std::size_t paint = 0; paint < car.paints.size(); ++paint) {
      const int x = static_cast<int>(paint) * 2 * cellSize;
      drawCell(*car.model, *car.pose, car.paints[paint], x, y, cellSize, true);
      drawCell(*car.model, *car.pose, car.paints[paint], x + cellSize, y, cellSize, false);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glFinish();
}

}  // namespace skid::tools
