// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/car_trace.h"

#include "sim/world.h"

namespace skid {

void writeCarTraceHeader(std::FILE* out) {
  std::fputs("frame,car,state,x,z,vx,vz,heading,yawRate,steerAngle,throttle,brake,frontSlip,rearSlip,destX,destZ\n",
             out);
}

void writeCarTrace(std::FILE* out, int frame, const World& world) {
  for (int i = 0; i < world.carCount(); ++i) {
    const Car& car = world.cars[static_cast<std::size_t>(i)];
    std::fprintf(out, "%d,%d,%d,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g\n", frame, i,
                 static_cast<int>(car.state), car.position.x, car.position.z, car.velocity.x, car.velocity.z,
                 car.heading, car.yawRate, car.steerAngle, car.throttle, car.brake, car.frontSlip, car.rearSlip,
                 car.destination.x, car.destination.z);
  }
}

}  // namespace skid
