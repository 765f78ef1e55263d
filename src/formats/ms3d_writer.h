// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Stores an Ms3dModel as an MS3D file: the sections the saver reads, nothing after
// the joints. Every field is written as held (joint rotations in radians), so the
// tests can store models the format forbids and see what loading makes of them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/ms3d_model.h"

namespace skid {

// Why the model cannot be stored (counts beyond what the format holds, indices
// outside their arrays); empty when it can.
std::string ms3dProblem(const Ms3dModel& model);

// Sets every vertex's reference count to the number of triangle corners that
// name it, 255 at the most.
void countVertexReferences(Ms3dModel& model);

// The file bytes, version 3 or 4 (the two differ only in the version number as
// far as these sections go); the current time of the animation header, which
// loading discards, is written as 0. Counts beyond what the format holds are cut
// to 16 bits: callers storing real models check ms3dProblem first.
std::vector<std::uint8_t> encodeMs3d(const Ms3dModel& model, std::int32_t version = 4);

}  // namespace skid
