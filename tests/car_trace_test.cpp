// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sim/car_trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "sim/world.h"

namespace skid {
namespace {

std::string traceOf(const World& world, int frame) {
  std::FILE* file = std::tmpfile();
  writeCarTraceHeader(file);
  writeCarTrace(file, frame, world);
  std::rewind(file);
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
  std::fclose(file);
  return text;
}

TEST(CarTrace, OneLinePerCarThatReadsBackBitForBit) {
  World world;
  world.cars.resize(2);
  Car& car = world.cars[1];
  car.state = Driving;
  car.position = {1.0f / 3.0f, 0.0f, -97.25f};
  car.velocity = {1e-7f, 0.0f, 41.8218689f};
  car.heading = -12345.678f;
  car.yawRate = 0.1f;
  car.steerAngle = -0.2f;
  car.throttle = 86.0f;
  car.brake = 73.1f;
  car.frontSlip = 0.5000001f;
  car.rearSlip = -0.35f;
  car.destination = {-9.0f, 0.0f, 6.75f};

  std::istringstream lines(traceOf(world, 42));
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "frame,car,state,x,z,vx,vz,heading,yawRate,steerAngle,throttle,brake,frontSlip,rearSlip,destX,destZ");
  std::getline(lines, line);
  EXPECT_EQ(line, "42,0,-1,0,0,0,0,0,0,0,0,0,0,0,0,0");
  std::getline(lines, line);
  std::vector<std::string> fields;
  std::istringstream cells(line);
  for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
  ASSERT_EQ(fields.size(), 16u);
  EXPECT_EQ(fields[0], "42");
  EXPECT_EQ(fields[1], "1");
  EXPECT_EQ(fields[2], "0");
  const float expected[13] = {car.position.x, car.position.z,    car.velocity.x,   car.velocity.z, car.heading,
                              car.yawRate,    car.steerAngle,    car.throttle,     car.brake,      car.frontSlip,
                              car.rearSlip,   car.destination.x, car.destination.z};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(std::strtof(fields[static_cast<std::size_t>(i + 3)].c_str(), nullptr), expected[i]);
  EXPECT_FALSE(std::getline(lines, line));
}

}  // namespace
}  // namespace skid
