// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What a car type of the default content is made of: its pack header, the shape
// of its body, where its wheels, lights and extras sit, and its paint jobs.
// Lengths are metres of the model (z forward, y up, x to the car's left).
#pragma once
#include <string>
#include <vector>

#include "core/math3d.h"
#include "formats/pack_writer.h"
#include "image.h"

namespace skid::content {

// One cross-section of the body, from the sill to the roof. Stations run from
// the rear of the car to its front.
struct Station {
  float z;
  float bottom;        // underside of the body
  float belt;          // where the sides turn in toward the roof (window sill)
  float top;           // roof, bonnet or boot lid
  float halfWidth;     // at the sides
  float topHalfWidth;  // at the top
};

enum class BodyStyle { Saloon, Pickup, Sports, Van, Taxi, Racer };

enum class Livery {
  Plain,    // one colour
  TwoTone,  // roof and pillars in the accent colour
  Stripes,  // twin stripes over bonnet, roof and boot
  Band,     // a broad band along the sides
  Checker,  // a chequered band along the sides
  Racing,   // stripes, a number roundel and a coloured nose
};

// How a paint job is stored in the pack: every form the saver reads occurs.
enum class ImageForm { Tga24, Tga24RunLength, Tga32, Tga32RunLength, Bmp };

struct PaintJob {
  std::string name;
  Rgba base;
  Rgba accent;
  Livery livery = Livery::Plain;
  std::string number;  // racing number, or a taxi's sign text
  ImageForm form = ImageForm::Tga24;
  std::uint32_t alphaMode = 0;
};

// An axis-aligned box of the body, given for the left side (+x) when mirrored.
struct Part {
  enum Look { Paint, Headlight, TailLight, Trim, Chrome, Helmet, Sign };
  Vec3 lo;
  Vec3 hi;
  Look look = Paint;
  bool mirrored = false;
};

struct CarDesign {
  std::string fileName;
  CarPackInfo pack;
  BodyStyle style = BodyStyle::Saloon;
  std::vector<Station> stations;
  float wheelRadius = 0.33f;
  float wheelWidth = 0.22f;
  float wheelX = 0.8f;  // centre of the wheels off the middle
  float frontAxleZ = 1.4f;
  float rearAxleZ = -1.4f;
  // Glass: the windscreen runs from windscreenBase up to roofFront, the rear
  // window from rearWindowBase up to roofRear (equal for an upright one); the
  // side windows between sideGlassFrom and sideGlassTo, broken by pillars.
  float windscreenBase = 1.0f;
  float roofFront = 0.5f;
  float roofRear = -0.7f;
  float rearWindowBase = -1.4f;
  float sideGlassFrom = -1.2f;
  float sideGlassTo = 0.9f;
  std::vector<float> pillars;
  std::vector<float> doorSeams;
  bool hasGlass = true;
  float bedFrontZ = 0.0f;  // pickups: the load bed lies behind this
  std::vector<Part> parts;
  std::vector<PaintJob> paints;

  // The cross-section at z, interpolated between the stations.
  Station stationAt(float z) const;
};

// The car types of the default data folder.
std::vector<CarDesign> defaultCarDesigns();

}  // namespace skid::content
