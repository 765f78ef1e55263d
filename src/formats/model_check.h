// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Checks of what a model file holds, so that preparing and drawing never index
// outside the model's arrays. loadMs3d applies the mesh checks to every model.
#pragma once
#include <cstddef>
#include <string_view>

#include "formats/ms3d_model.h"

namespace skid {

// The driving code turns joints 5 to 11 by number.
inline constexpr std::size_t kCarJointCount = 12;

// Empty when every triangle names an existing vertex and every group existing
// triangles; otherwise the message for the user.
std::string_view findMeshFault(const Ms3dModel& model);

// What a loaded model needs beyond that to be a car: at least kCarJointCount
// joints. Empty when it has them; otherwise the message for the user.
std::string_view findCarModelFault(const Ms3dModel& model);

}  // namespace skid
