// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Checks of what a model file holds, so that preparing and drawing never index
// outside the model's arrays. loadMs3d applies the mesh checks to every model.
#pragma once
#include <cstddef>
#include <optional>

#include "core/user_message.h"
#include "formats/ms3d_model.h"

namespace skid {

// The driving code turns joints 5 to 11 by number.
inline constexpr std::size_t kCarJointCount = 12;

// None when every triangle names an existing vertex and every group existing
// triangles; otherwise the message for the user.
std::optional<UserMessage> findMeshFault(const Ms3dModel& model);

// What a loaded model needs beyond that to be a car: at least kCarJointCount
// joints. None when it has them; otherwise the message for the user.
std::optional<UserMessage> findCarModelFault(const Ms3dModel& model);

}  // namespace skid
