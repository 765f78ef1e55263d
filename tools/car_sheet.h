// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A contact sheet of car types: for every paint job, the car seen from above and
// from the front quarter, drawn with the saver's own model code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/car_model.h"
#include "sim/car_skeleton.h"

namespace skid::tools {

struct SheetCar {
  const CarModel* model = nullptr;    // scaled as the saver scales it
  const CarSkeleton* pose = nullptr;  // its type's bind pose
  std::vector<std::uint32_t> paints;  // GL texture names, one per paint job
};

// Draws the sheet into the current GL context's framebuffer, which must be at
// least sheetSize() large; one row per car, two cells per paint job.
void drawCarSheet(const std::vector<SheetCar>& cars, int cellSize);
void sheetSize(const std::vector<SheetCar>& cars, int cellSize, int& width, int& height);

}  // namespace skid::tools
