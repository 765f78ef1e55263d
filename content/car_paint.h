// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Paints a paint job's texture: the four drawings of the car in its livery, the
// wheel, the tread, the sign and the plain cells (see car_atlas.h).
#pragma once
#include "car_atlas.h"
#include "car_design.h"
#include "image.h"

namespace skid::content {

// The colour of the bottom-left pixel of every paint job: used nowhere else, so
// that a colour-keyed paint job loses that single pixel only.
inline constexpr Rgba kKeyColour = rgb(255, 0, 255);

Image paintCarTexture(const CarDesign& design, const Blueprint& blueprint, const PaintJob& paint);

}  // namespace skid::content
