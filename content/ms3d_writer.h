// Stores an Ms3dModel as an MS3D file: the sections the saver reads, nothing after
// the joints. Joint rotations are written as held, in radians.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/ms3d_model.h"

namespace skid::content {

// Why the model cannot be stored (counts beyond what the format holds, indices
// outside their arrays); empty when it can.
std::string ms3dProblem(const Ms3dModel& model);

// The file bytes, version 3 or 4 (the two differ only in the version number as
// far as these sections go). Reference counts of the vertices are computed from
// the triangles. Callers check ms3dProblem first.
std::vector<std::uint8_t> encodeMs3d(const Ms3dModel& model, std::int32_t version = 4);

}  // namespace skid::content
