// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <algorithm>

#include "car_design.h"

namespace skid::content {

// Builds the default car types as plain data and interpolates their body shape between stations.
// The design functions set the shape first, since the helpers for lights, bumpers and mirrors read
// the stations and windscreenBase and append to parts; taxi starts from the finished saloon
// instead. stationAt needs at least one station and holds the end sections beyond the first and
// last. In each design the four roof and window positions coincide with stations, so moving such a
// station in z means moving its glass value too.
Station CarDesign::stationAt(float z) const {
  if (z <= stations.front().z) return stations.front();
  if (z >= stations.back().z) return stations.back();
  for (std::size_t i = 1; i < stations.size(); ++i) {
    const Station& a = stations[i - 1];
    const Station& b = stations[i];
    // Stops at the first station at or beyond z, which is the right one only while z rises through
    // the list.
    if (z > b.z) continue;
    // Saloon at z 1.05, between 0.55 and 1.15: t = 0.5 / 0.6 = 0.833, so top is 1.44 - 0.45 *
    // 0.833 = 1.065. Two stations at one z take t = 1 instead of dividing by zero.
    const float t = b.z > a.z ? (z - a.z) / (b.z - a.z) : 1.0f;
    auto lerp = [t](float p, float q) { return p + (q - p) * t; };
    return {z,
            lerp(a.bottom, b.bottom),
            lerp(a.belt, b.belt),
            lerp(a.top, b.top),
            lerp(a.halfWidth, b.halfWidth),
            lerp(a.topHalfWidth, b.topHalfWidth)};
  }
  return stations.back();
}

namespace {

// Fields not set here keep the defaults of CarPackInfo. steerRate and maxSteer are neighbours of
// the same byte type, so swapped arguments still compile; neither can pass 255, which racer and
// hatch use for maxSteer.
CarPackInfo packInfo(const char* name, std::uint32_t flags, std::uint32_t scalePercent, std::int32_t maxThrottle,
                     std::uint8_t steerRate, std::uint8_t maxSteer, std::int32_t mass) {
  CarPackInfo info;
  info.name = name;
  info.flags = flags;
  info.scalePercent = scalePercent;
  info.maxThrottle = maxThrottle;
  info.steerRate = steerRate;
  info.maxSteer = maxSteer;
  info.mass = mass;
  return info;
}

// Headlights, tail lights and bumpers of a car with an ordinary nose and tail.
void addLightsAndBumpers(CarDesign& d, float headY, float tailY, float bumperY, float bumperHalfWidth) {
  // The outermost stations place everything, so they must be set before the call and must be the
  // real ends of the car.
  const float front = d.stations.back().z, rear = d.stations.front().z;
  const float frontHalf = d.stations.back().halfWidth, rearHalf = d.stations.front().halfWidth;
  // Only the left lamp is given; mirrored stands for the right one. On the saloon (front 2.30,
  // half width 0.80) it spans x 0.46 to 0.74 and z 2.18 to 2.325, 2.5 cm proud of the nose.
  d.parts.push_back({{frontHalf - 0.34f, headY, front - 0.12f},
                     {frontHalf - 0.06f, headY + 0.11f, front + 0.025f},
                     Part::Headlight,
                     true});
  d.parts.push_back({{rearHalf - 0.32f, tailY, rear - 0.025f},
                     {rearHalf - 0.04f, tailY + 0.12f, rear + 0.12f},
                     Part::TailLight,
                     true});
  d.parts.push_back(
      {{-bumperHalfWidth, bumperY, front - 0.1f}, {bumperHalfWidth, bumperY + 0.15f, front + 0.07f}, Part::Trim});
  d.parts.push_back(
      {{-bumperHalfWidth, bumperY, rear - 0.07f}, {bumperHalfWidth, bumperY + 0.15f, rear + 0.1f}, Part::Trim});
}

// Needs stations and windscreenBase set. The box starts 2 cm inside the body's side, so no gap
// opens: on the saloon, with half width 0.90 and belt 0.955 at z 1.05, it spans x 0.88 to 1.03 and
// y 0.975 to 1.085.
void addMirrors(CarDesign& d) {
  const Station s = d.stationAt(d.windscreenBase - 0.1f);
  d.parts.push_back({{s.halfWidth - 0.02f, s.belt + 0.02f, d.windscreenBase - 0.2f},
                     {s.halfWidth + 0.13f, s.belt + 0.13f, d.windscreenBase - 0.1f},
                     Part::Paint,
                     true});
}

CarDesign saloon() {
  CarDesign d;
  d.fileName = "saloon.car";
  d.pack = packInfo("Saloon", 0, 80, 100, 6, 220, 1400);
  d.style = BodyStyle::Saloon;
  // Each row reads z, bottom, belt, top, halfWidth, topHalfWidth. The top climbs from 0.99 at z
  // 1.15 to 1.44 at z 0.55, and that slope carries the windscreen.
  d.stations = {{-2.30f, 0.32f, 0.78f, 0.80f, 0.84f, 0.80f}, {-2.20f, 0.26f, 0.92f, 0.95f, 0.88f, 0.84f},
                {-1.45f, 0.24f, 0.98f, 1.02f, 0.90f, 0.84f}, {-0.75f, 0.24f, 0.98f, 1.42f, 0.90f, 0.70f},
                {0.55f, 0.24f, 0.98f, 1.44f, 0.90f, 0.70f},  {1.15f, 0.24f, 0.95f, 0.99f, 0.90f, 0.84f},
                {2.15f, 0.27f, 0.84f, 0.87f, 0.87f, 0.80f},  {2.30f, 0.34f, 0.70f, 0.72f, 0.80f, 0.74f}};
  d.wheelRadius = 0.33f;
  d.wheelWidth = 0.22f;
  // The wheel's outer face lies at 0.83 + 0.11 = 0.94, 4 cm outside the body's 0.90; the other
  // designs except the racer keep 3.5 to 4 cm as well.
  d.wheelX = 0.83f;
  d.frontAxleZ = 1.40f;
  d.rearAxleZ = -1.35f;
  d.windscreenBase = 1.15f;
  d.roofFront = 0.55f;
  d.roofRear = -0.75f;
  d.rearWindowBase = -1.45f;
  d.sideGlassFrom = -1.33f;
  d.sideGlassTo = 1.03f;
  d.pillars = {-0.05f};
  d.doorSeams = {0.95f, -0.05f, -1.0f};
  addLightsAndBumpers(d, 0.58f, 0.66f, 0.28f, 0.82f);
  addMirrors(d);
  d.paints = {{"Midnight blue", rgb(28, 46, 110), rgb(210, 210, 215), Livery::Plain, "", ImageForm::Tga24, 0},
              {"Silver", rgb(178, 182, 188), rgb(60, 62, 70), Livery::Plain, "", ImageForm::Tga24RunLength, 1},
              {"Burgundy", rgb(122, 22, 38), rgb(230, 220, 200), Livery::TwoTone, "", ImageForm::Tga32RunLength, 0},
              {"Racing green", rgb(20, 84, 52), rgb(235, 225, 190), Livery::Stripes, "", ImageForm::Bmp, 0}};
  return d;
}

// Copies the finished saloon, so a change to that shape, its lamps or its mirrors reaches the taxi
// too. The sign is added to the parts already there, while the paints are replaced.
CarDesign taxi() {
  CarDesign d = saloon();
  d.fileName = "taxi.car";
  d.pack = packInfo("Taxi", 0, 80, 110, 7, 230, 1500);
  d.style = BodyStyle::Taxi;
  d.parts.push_back({{-0.32f, 1.43f, -0.28f}, {0.32f, 1.62f, 0.06f}, Part::Sign});
  d.paints = {{"Yellow cab", rgb(250, 196, 20), rgb(20, 20, 20), Livery::Checker, "TAXI", ImageForm::Tga24RunLength, 0},
              {"Black cab", rgb(22, 22, 26), rgb(240, 200, 40), Livery::Band, "TAXI", ImageForm::Tga24, 2},
              {"Ivory", rgb(236, 228, 200), rgb(30, 30, 30), Livery::Plain, "TAXI", ImageForm::Tga32RunLength, 1},
              {"Green and white", rgb(40, 150, 80), rgb(245, 245, 240), Livery::TwoTone, "CAB", ImageForm::Bmp, 2}};
  return d;
}

// The stations describe just the cab and bonnet; the load bed is built of boxes. The first station
// is therefore the back of the cab at -0.45, where addLightsAndBumpers would hang the tail lights,
// so lamps and bumpers are listed by hand.
CarDesign pickup() {
  CarDesign d;
  d.fileName = "pickup.car";
  d.pack = packInfo("Pickup", 0, 80, 90, 4, 180, 2200);
  d.style = BodyStyle::Pickup;
  d.stations = {{-0.45f, 0.45f, 1.15f, 1.85f, 0.95f, 0.78f},
                {0.75f, 0.45f, 1.15f, 1.87f, 0.95f, 0.78f},
                {1.25f, 0.45f, 1.13f, 1.20f, 0.95f, 0.90f},
                {2.50f, 0.48f, 1.05f, 1.10f, 0.94f, 0.88f},
                {2.65f, 0.55f, 0.92f, 0.95f, 0.88f, 0.82f}};
  d.wheelRadius = 0.40f;
  d.wheelWidth = 0.26f;
  d.wheelX = 0.86f;
  d.frontAxleZ = 1.75f;
  d.rearAxleZ = -1.55f;
  d.windscreenBase = 1.25f;
  d.roofFront = 0.75f;
  d.roofRear = -0.45f;
  d.rearWindowBase = -0.45f;
  d.sideGlassFrom = -0.3f;
  d.sideGlassTo = 1.12f;
  d.pillars = {0.35f};
  d.doorSeams = {1.2f, -0.4f};
  // Read by the boxes below, so it must be set first. The bed is 2.15 long, from -2.65 to here,
  // and ends 5 cm behind the cab.
  d.bedFrontZ = -0.5f;
  const float rear = -2.65f;
  // This assignment replaces the whole list, so addMirrors, which appends, has to come after it.
  // The wheel wells run from -2.0 to -1.1, centred on the rear axle at -1.55, and must move with
  // it.
  d.parts = {
      {{-0.95f, 0.45f, rear}, {0.95f, 0.62f, d.bedFrontZ}, Part::Paint},       // bed floor
      {{0.85f, 0.62f, rear}, {0.95f, 1.12f, d.bedFrontZ}, Part::Paint, true},  // bed sides
      {{-0.85f, 0.62f, rear}, {0.85f, 1.12f, rear + 0.1f}, Part::Paint},       // tailgate
      {{0.55f, 0.62f, -2.0f}, {0.85f, 0.86f, -1.1f}, Part::Paint, true},       // wheel wells
      {{0.95f, 0.75f, rear - 0.02f}, {0.97f, 1.05f, rear + 0.2f}, Part::TailLight, true},
      {{0.55f, 0.78f, 2.53f}, {0.86f, 0.92f, 2.67f}, Part::Headlight, true},
      {{-0.92f, 0.42f, 2.55f}, {0.92f, 0.62f, 2.75f}, Part::Chrome},                // front bumper
      {{-0.95f, 0.40f, rear - 0.12f}, {0.95f, 0.56f, rear + 0.02f}, Part::Chrome},  // rear step
  };
  addMirrors(d);
  d.paints = {{"Fire red", rgb(190, 28, 24), rgb(245, 245, 245), Livery::Band, "", ImageForm::Bmp, 1},
              {"Forest green", rgb(38, 80, 44), rgb(200, 190, 160), Livery::TwoTone, "", ImageForm::Tga24, 2},
              {"Work white", rgb(232, 234, 236), rgb(230, 120, 20), Livery::Stripes, "", ImageForm::Tga32, 0}};
  return d;
}

CarDesign sports() {
  CarDesign d;
  d.fileName = "sports.car";
  d.pack = packInfo("Sports Coupe", 8, 80, 140, 9, 250, 1200);
  d.style = BodyStyle::Sports;
  d.stations = {{-2.15f, 0.28f, 0.72f, 0.76f, 0.90f, 0.84f}, {-2.00f, 0.22f, 0.82f, 0.86f, 0.95f, 0.88f},
                {-1.30f, 0.20f, 0.84f, 0.88f, 0.96f, 0.86f}, {-0.50f, 0.20f, 0.84f, 1.18f, 0.96f, 0.66f},
                {0.30f, 0.20f, 0.84f, 1.20f, 0.96f, 0.66f},  {0.95f, 0.20f, 0.80f, 0.84f, 0.96f, 0.86f},
                {2.00f, 0.22f, 0.66f, 0.69f, 0.92f, 0.82f},  {2.15f, 0.26f, 0.52f, 0.54f, 0.82f, 0.74f}};
  d.wheelRadius = 0.33f;
  d.wheelWidth = 0.26f;
  d.wheelX = 0.87f;
  d.frontAxleZ = 1.35f;
  d.rearAxleZ = -1.30f;
  d.windscreenBase = 0.95f;
  d.roofFront = 0.30f;
  d.roofRear = -0.50f;
  d.rearWindowBase = -1.30f;
  d.sideGlassFrom = -1.0f;
  d.sideGlassTo = 0.85f;
  d.doorSeams = {0.9f, -0.6f};
  addLightsAndBumpers(d, 0.40f, 0.58f, 0.22f, 0.84f);
  addMirrors(d);
  // The rear wing and its two posts.
  d.parts.push_back({{-0.84f, 0.96f, -2.12f}, {0.84f, 1.01f, -1.86f}, Part::Paint});
  // The post starts at 0.84, just under the boot lid (about 0.85 to 0.86 there), and ends at 0.97,
  // 1 cm inside the wing, so neither end leaves a gap.
  d.parts.push_back({{0.50f, 0.84f, -2.02f}, {0.56f, 0.97f, -1.94f}, Part::Trim, true});
  d.paints = {{"Rosso", rgb(205, 16, 20), rgb(250, 250, 250), Livery::Plain, "", ImageForm::Tga24RunLength, 0},
              {"Giallo", rgb(250, 200, 10), rgb(20, 20, 20), Livery::Stripes, "", ImageForm::Tga32RunLength, 2},
              {"Papaya", rgb(250, 120, 20), rgb(30, 30, 34), Livery::TwoTone, "", ImageForm::Bmp, 2},
              {"Gunmetal", rgb(70, 76, 84), rgb(210, 170, 60), Livery::Stripes, "", ImageForm::Tga24, 1}};
  return d;
}

CarDesign van() {
  CarDesign d;
  d.fileName = "van.car";
  d.pack = packInfo("Delivery Van", 0, 80, 70, 3, 170, 2800);
  d.style = BodyStyle::Van;
  d.stations = {{-2.45f, 0.38f, 1.10f, 2.25f, 0.96f, 0.90f},
                {1.05f, 0.36f, 1.10f, 2.28f, 0.975f, 0.90f},
                {1.75f, 0.36f, 1.05f, 1.25f, 0.975f, 0.92f},
                {2.35f, 0.40f, 0.95f, 1.00f, 0.96f, 0.90f},
                {2.45f, 0.45f, 0.80f, 0.82f, 0.92f, 0.86f}};
  d.wheelRadius = 0.36f;
  d.wheelWidth = 0.24f;
  d.wheelX = 0.89f;
  d.frontAxleZ = 1.65f;
  d.rearAxleZ = -1.55f;
  d.windscreenBase = 1.75f;
  d.roofFront = 1.05f;
  // The first station already has nearly the full roof height, so roof and rear window both end at
  // its z and the tail is upright.
  d.roofRear = -2.45f;
  d.rearWindowBase = -2.45f;
  d.sideGlassFrom = 0.62f;
  d.sideGlassTo = 1.62f;
  d.doorSeams = {1.7f, 0.55f, -0.2f};
  addLightsAndBumpers(d, 0.68f, 0.62f, 0.32f, 0.9f);
  addMirrors(d);
  d.paints = {{"Parcel white", rgb(238, 238, 236), rgb(30, 80, 170), Livery::Band, "", ImageForm::Tga32, 1},
              {"Courier brown", rgb(92, 58, 30), rgb(240, 180, 30), Livery::Band, "", ImageForm::Tga24RunLength, 2},
              {"Post red", rgb(200, 24, 30), rgb(250, 210, 0), Livery::Stripes, "", ImageForm::Bmp, 0}};
  return d;
}

CarDesign racer() {
  CarDesign d;
  d.fileName = "racer.car";
  d.pack = packInfo("Racing Car", 4, 80, 160, 10, 255, 800);
  d.style = BodyStyle::Racer;
  d.stations = {{-2.05f, 0.12f, 0.45f, 0.50f, 0.22f, 0.18f}, {-1.40f, 0.10f, 0.58f, 0.75f, 0.30f, 0.20f},
                {-0.55f, 0.10f, 0.60f, 0.95f, 0.35f, 0.16f}, {-0.35f, 0.10f, 0.58f, 0.62f, 0.40f, 0.30f},
                {0.45f, 0.10f, 0.55f, 0.58f, 0.32f, 0.26f},  {0.90f, 0.10f, 0.52f, 0.58f, 0.27f, 0.22f},
                {2.10f, 0.14f, 0.30f, 0.33f, 0.12f, 0.10f},  {2.20f, 0.16f, 0.24f, 0.26f, 0.08f, 0.06f}};
  d.wheelRadius = 0.33f;
  d.wheelWidth = 0.34f;
  // The wheels' inner faces lie at 0.80 - 0.17 = 0.63. The side pods reach back past the front of
  // the rear wheels (z -1.02) but out only to 0.62, which clears them by 1 cm; a smaller wheelX or
  // a wider wheel would make them overlap.
  d.wheelX = 0.80f;
  d.frontAxleZ = 1.55f;
  d.rearAxleZ = -1.35f;
  d.hasGlass = false;
  d.windscreenBase = 0.45f;
  d.roofFront = 0.45f;
  d.roofRear = -0.35f;
  d.rearWindowBase = -0.35f;
  // Neither helper for lights or mirrors is called, so this list is complete. The helmet starts at
  // 0.58, a little below the body's top (about 0.60 to 0.61 there), and so sits sunk into it.
  d.parts = {
      {{0.35f, 0.10f, -1.20f}, {0.62f, 0.46f, 0.35f}, Part::Paint, true},  // side pods
      {{-0.96f, 0.08f, 2.00f}, {0.96f, 0.12f, 2.36f}, Part::Paint},        // front wing
      {{0.93f, 0.08f, 1.98f}, {0.97f, 0.26f, 2.36f}, Part::Trim, true},    // its end plates
      {{-0.62f, 0.95f, -2.36f}, {0.62f, 1.01f, -1.96f}, Part::Paint},      // rear wing
      {{0.58f, 0.55f, -2.36f}, {0.62f, 1.06f, -1.96f}, Part::Trim, true},  // its end plates
      {{0.02f, 0.45f, -2.16f}, {0.05f, 0.95f, -2.04f}, Part::Trim, true},  // its posts
      {{-0.12f, 0.58f, -0.22f}, {0.12f, 0.82f, 0.08f}, Part::Helmet},      // the driver's helmet
      {{-0.05f, 0.28f, -2.10f}, {0.05f, 0.38f, -2.03f}, Part::TailLight},  // rain light
  };
  d.paints = {{"Scarlet", rgb(210, 20, 24), rgb(250, 250, 250), Livery::Racing, "7", ImageForm::Tga32RunLength, 0},
              {"Azure", rgb(20, 80, 200), rgb(255, 210, 0), Livery::Racing, "12", ImageForm::Tga24RunLength, 1},
              {"Emerald", rgb(10, 130, 70), rgb(250, 250, 250), Livery::Racing, "3", ImageForm::Bmp, 0},
              {"Tangerine", rgb(250, 110, 10), rgb(25, 25, 30), Livery::Racing, "21", ImageForm::Tga24, 0}};
  return d;
}

// Shares the Saloon style; the stations make the difference. The top rises from 1.00 at z -1.78 to
// 1.46 at z -1.55, a steep tailgate only 0.23 long.
CarDesign hatch() {
  CarDesign d;
  d.fileName = "hatch.car";
  d.pack = packInfo("City Hatch", 8, 80, 85, 8, 255, 1000);
  d.style = BodyStyle::Saloon;
  d.stations = {{-1.85f, 0.30f, 0.88f, 0.92f, 0.80f, 0.74f}, {-1.78f, 0.26f, 0.95f, 1.00f, 0.83f, 0.76f},
                {-1.55f, 0.25f, 0.97f, 1.46f, 0.84f, 0.66f}, {0.35f, 0.25f, 0.97f, 1.48f, 0.84f, 0.66f},
                {1.00f, 0.25f, 0.93f, 0.97f, 0.84f, 0.78f},  {1.72f, 0.28f, 0.80f, 0.83f, 0.82f, 0.74f},
                {1.85f, 0.34f, 0.66f, 0.68f, 0.76f, 0.70f}};
  d.wheelRadius = 0.30f;
  d.wheelWidth = 0.20f;
  d.wheelX = 0.78f;
  d.frontAxleZ = 1.20f;
  d.rearAxleZ = -1.25f;
  d.windscreenBase = 1.0f;
  d.roofFront = 0.35f;
  d.roofRear = -1.55f;
  d.rearWindowBase = -1.78f;
  d.sideGlassFrom = -1.45f;
  d.sideGlassTo = 0.88f;
  d.pillars = {-0.35f};
  d.doorSeams = {0.9f, -0.4f};
  addLightsAndBumpers(d, 0.52f, 0.72f, 0.28f, 0.76f);
  addMirrors(d);
  // Tga32 occurs only in the pickup, van and hatch, so one of them must keep it for the set to
  // cover every ImageForm.
  d.paints = {{"Lime", rgb(150, 200, 40), rgb(250, 250, 250), Livery::Stripes, "", ImageForm::Bmp, 1},
              {"Sky blue", rgb(90, 170, 230), rgb(250, 250, 250), Livery::TwoTone, "", ImageForm::Tga24RunLength, 2},
              {"Cherry", rgb(200, 30, 60), rgb(30, 30, 30), Livery::Plain, "", ImageForm::Tga32, 0}};
  return d;
}

}  // namespace

// Builds the seven designs anew on each call and returns them by value, so a caller may change its
// own.
std::vector<CarDesign> defaultCarDesigns() { return {saloon(), pickup(), sports(), van(), taxi(), racer(), hatch()}; }

}  // namespace skid::content
