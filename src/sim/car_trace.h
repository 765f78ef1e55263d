// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The per-frame trace of the fleet: CSV, one line per car per frame, the stored
// float values printed so that they read back bit for bit.
#pragma once
#include <cstdio>

namespace skid {

struct World;

// frame,car,state,x,z,vx,vz,heading,yawRate,steerAngle,throttle,brake,frontSlip,rearSlip,destX,destZ
void writeCarTraceHeader(std::FILE* out);
// The fleet's state after the frame's update, positions in car units.
void writeCarTrace(std::FILE* out, int frame, const World& world);

}  // namespace skid
