// Checks of the indexes a model file holds, made once at load time so that
// preparing and drawing never index outside the model's arrays.
#pragma once
#include <string_view>

#include "scene/ms3d_model.h"

namespace skid {

// The driving code turns joints 5 to 11 by number.
inline constexpr std::size_t kCarJointCount = 12;

// Empty when every triangle names an existing vertex and every group existing
// triangles; otherwise the message for the user.
std::string_view findMeshFault(const Ms3dModel& model);

// The mesh checks plus what a car needs: at least kCarJointCount joints, vertices
// naming existing joints, groups naming no material or an existing one.
std::string_view findCarModelFault(const Ms3dModel& model);

}  // namespace skid
