// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "car_paint.h"

#include <algorithm>
#include <cmath>

namespace skid::content {

namespace {

constexpr Rgba kGlass = rgb(38, 52, 72);
constexpr Rgba kGlassShine = rgb(120, 150, 180);
constexpr Rgba kTrim = rgb(34, 34, 38);
constexpr Rgba kRubber = rgb(26, 26, 28);
constexpr Rgba kChrome = rgb(196, 200, 206);
constexpr Rgba kHeadlight = rgb(255, 250, 222);
constexpr Rgba kTailLight = rgb(205, 18, 22);
constexpr Rgba kUnderside = rgb(18, 18, 20);
constexpr Rgba kWhite = rgb(250, 250, 250);

// Answers which colour the car has at a point of one of its views, in the design's own
// coordinates. Each view is a chain of tests in which the first match wins, so details such as
// glass and lamps stand before the livery, and plain body paint comes last. Moving a test changes
// what covers what.
class Painter {
 public:
  Painter(const CarDesign& d, const Blueprint& b, const PaintJob& p) : d_(d), b_(b), p_(p) {}

  Rgba top(float x, float z) const;
  Rgba side(float z, float y) const;
  Rgba end(float x, float y, bool front) const;

 private:
  // Paint grows lighter with height, from a factor of 0.86 to 1.06. Clamping here lets callers
  // pass values outside 0 to 1.
  Rgba body(float height) const { return shade(p_.base, 0.86f + 0.2f * std::clamp(height, 0.0f, 1.0f)); }
  // The shine comes in soft bands that repeat about every 1.05 of t, with its share moving between
  // 0.15 and 0.65.
  Rgba glass(float t) const { return mix(kGlass, kGlassShine, 0.15f + 0.5f * std::fabs(std::sin(t * 3.0f))); }
  bool hasStripes() const { return p_.livery == Livery::Stripes || p_.livery == Livery::Racing; }
  // Gives two stripes 0.14 wide, one on each side of a gap of 0.16 along the centre line.
  bool inStripe(float x) const {
    const float ax = std::fabs(x);
    return ax > 0.08f && ax < 0.22f;
  }
  bool inChecker(float a, float y, float y0) const {
    // floor, unlike a plain cast, keeps squares the same size across zero: -0.03 falls in column
    // -1 and 0.03 in column 0, where a cast would put both in 0.
    const int column = static_cast<int>(std::floor(a / 0.07f)), row = static_cast<int>(std::floor((y - y0) / 0.07f));
    return ((column + row) & 1) == 0;
  }

  // These are references, so the design, blueprint and paint job must outlive the painter.
  const CarDesign& d_;
  const Blueprint& b_;
  const PaintJob& p_;
};

Rgba Painter::top(float x, float z) const {
  const Station s = d_.stationAt(z);
  const float ax = std::fabs(x);
  if (ax > s.halfWidth + 0.01f) return kTrim;  // wheels and wings, seen through the gaps
  if (d_.style == BodyStyle::Pickup && z < d_.bedFrontZ) {
    if (ax > 0.84f) return body(0.8f);
    // Ribs are 0.04 wide and repeat every 0.16; the first covers 0.11 to 0.15 from the centre
    // line.
    const bool rib = std::fmod(std::fabs(x) + 0.05f, 0.16f) < 0.04f;
    return rib ? rgb(58, 58, 62) : rgb(40, 40, 44);
  }
  // Falls from 1 to 0 over the last 0.12 before the edge of the top, so the final return darkens
  // the paint toward the sides. Half way, at 0.5, body gets 0.775.
  const float edge = std::clamp((s.topHalfWidth - ax) / 0.12f, 0.0f, 1.0f);
  if (d_.hasGlass && ax < s.topHalfWidth - 0.05f) {
    // The 0.02 left at each end shows as a painted frame round the glass. Adding x to the distance
    // makes the shine run diagonally.
    if (z > d_.roofFront + 0.02f && z < d_.windscreenBase - 0.02f) return glass((z - d_.roofFront) + x);
    if (z < d_.roofRear - 0.02f && z > d_.rearWindowBase + 0.02f) return glass((d_.roofRear - z) + x);
  }
  // Starting 0.2 behind the roof's front edge keeps the fmod argument positive and skips a rib
  // right at the edge; the first lies 0.5 to 0.56 behind it.
  if (d_.style == BodyStyle::Van && z < d_.roofFront - 0.2f && ax < s.topHalfWidth - 0.1f &&
      std::fmod(d_.roofFront - z, 0.5f) < 0.06f)
    return shade(body(1.0f), 0.8f);  // ribs pressed into the roof
  if (d_.style == BodyStyle::Racer && z > d_.roofRear && z < d_.roofFront && ax < 0.22f) return kUnderside;
  if (p_.livery == Livery::Racing) {
    // The roundel sits midway between the roof's front and the nose: 0.4 and 2.0 give 1.2.
    // paintNumber repeats this formula, and both must change together for the number to stay
    // inside. The circle is tested before the coloured nose so that it stays white where they
    // overlap.
    const float noseZ = (d_.roofFront + d_.stations.back().z) * 0.5f;
    const float dz = z - noseZ;
    const float r = std::sqrt(x * x + dz * dz);
    if (r < 0.2f) return kWhite;
    if (r < 0.23f) return p_.accent;
    if (z > d_.stations.back().z - 0.5f) return p_.accent;  // the coloured nose
  }
  if (hasStripes() && inStripe(x)) return p_.accent;
  if (p_.livery == Livery::TwoTone && z > d_.roofRear && z < d_.roofFront) return p_.accent;
  return body(0.55f + 0.45f * edge);
}

Rgba Painter::side(float z, float y) const {
  const Station s = d_.stationAt(z);
  // The floor of 0.1 avoids dividing by zero where the body has next to no height.
  const float height = (y - s.bottom) / std::max(0.1f, s.top - s.bottom);
  // Wheel arches: a dark ring round each wheel where it meets the body.
  for (float axle : {d_.frontAxleZ, d_.rearAxleZ}) {
    // The arch is tested first, so no trim, glass or livery runs into it. With a wheel radius of
    // 0.3 it is dark out to 0.35 and ringed with trim out to 0.38.
    const float r = std::hypot(z - axle, y - d_.wheelRadius);
    if (d_.style != BodyStyle::Racer && r < d_.wheelRadius + 0.08f)
      return r < d_.wheelRadius + 0.05f ? kUnderside : kTrim;
  }
  if (y < s.bottom + 0.07f && d_.style != BodyStyle::Racer) return kTrim;
  if (d_.hasGlass && z > d_.sideGlassFrom && z < d_.sideGlassTo && y > s.belt + 0.04f && y < s.top - 0.06f) {
    // A pillar interrupts the glass for 0.05 on either side of its z.
    const bool pillar =
        std::any_of(d_.pillars.begin(), d_.pillars.end(), [z](float p) { return std::fabs(z - p) < 0.05f; });
    if (!pillar) return glass(z * 0.5f + y);
    return p_.livery == Livery::TwoTone ? p_.accent : kTrim;
  }
  if (p_.livery == Livery::TwoTone && y > s.belt) return p_.accent;
  for (float seam : d_.doorSeams) {
    // Seams and handles come before the livery, so they stay visible across its bands. The handle
    // lies 0.12 to 0.24 behind its seam, toward the rear.
    if (std::fabs(z - seam) < 0.012f && y > s.bottom + 0.08f && y < s.belt) return shade(p_.base, 0.55f);
    if (z < seam - 0.12f && z > seam - 0.24f && std::fabs(y - (s.belt - 0.12f)) < 0.02f) return kChrome;  // handle
  }
  const float beltMid = s.belt - 0.16f;
  switch (p_.livery) {
    case Livery::Band:
      // The band is 36% of the height from bottom to belt: 0.3 to 0.9 gives a band from 0.492 to
      // 0.708.
      if (std::fabs(y - (s.bottom + s.belt) * 0.5f) < (s.belt - s.bottom) * 0.18f) return p_.accent;
      break;
    case Livery::Stripes:
      if (std::fabs(y - beltMid) < 0.035f) return p_.accent;
      break;
    case Livery::Checker:
      // Counting rows from the lower edge of the strip gives exactly two rows of 0.07.
      if (std::fabs(y - beltMid) < 0.07f) return inChecker(z, y, beltMid - 0.07f) ? p_.accent : kWhite;
      break;
    case Livery::Racing:
      if (y < s.bottom + (s.top - s.bottom) * 0.35f) return p_.accent;
      // The same 0.5 as in top, so the coloured nose meets where the two drawings join.
      if (z > d_.stations.back().z - 0.5f) return p_.accent;
      break;
    case Livery::Plain:
    case Livery::TwoTone: break;
  }
  return body(height);
}

Rgba Painter::end(float x, float y, bool front) const {
  const Station s = front ? d_.stations.back() : d_.stations.front();
  const float ax = std::fabs(x);
  // Glass of an upright windscreen or rear window, seen straight on.
  if (d_.hasGlass) {
    // The glass lies away from the end of the car, so its size comes from the stations at its base
    // and at the roof edge, not from the end station.
    const Station low = d_.stationAt(front ? d_.windscreenBase : d_.rearWindowBase);
    const Station high = d_.stationAt(front ? d_.roofFront : d_.roofRear);
    if (y > low.belt + 0.03f && y < high.top - 0.05f) {
      const float t = (y - low.belt) / std::max(0.05f, high.top - low.belt);
      // The width narrows evenly from base to roof, less 0.07 for the frame: 0.8 below and 0.6
      // above give 0.63 half way up.
      const float halfWidth = low.halfWidth + (high.topHalfWidth - low.halfWidth) * t - 0.07f;
      if (ax < halfWidth) return glass(y + x * 0.3f);
    }
  }
  if (y < s.bottom + 0.1f) return kTrim;
  const float lampY = s.belt - 0.12f;
  if (ax > s.halfWidth - 0.34f && ax < s.halfWidth - 0.06f && std::fabs(y - lampY) < 0.06f)
    return front ? kHeadlight : kTailLight;
  if (front && ax < 0.38f && y > s.bottom + 0.12f && y < s.belt - 0.04f)
    return std::fmod(y, 0.05f) < 0.02f ? kChrome : kTrim;                                   // grille
  if (!front && ax < 0.22f && y > s.bottom + 0.12f && y < s.bottom + 0.24f) return kWhite;  // number plate
  // The upper colour starts at the belt height where the cabin begins, since the end of the car
  // may have a lower one.
  const float cabinBelt = d_.stationAt(front ? d_.windscreenBase : d_.rearWindowBase).belt;
  if (p_.livery == Livery::Racing || (p_.livery == Livery::TwoTone && y > cabinBelt)) return p_.accent;
  return body((y - s.bottom) / std::max(0.1f, s.top - s.bottom));
}

// Fills one drawing by asking colour for each pixel, given as fractions across and down the
// rectangle. x1 and y1 are exclusive.
template <typename Colour>
void paintView(Image& image, const AtlasRect& rect, Colour colour) {
  for (int y = rect.y0; y < rect.y1; ++y)
    for (int x = rect.x0; x < rect.x1; ++x) image.at(x, y) = colour(acrossAt(rect, x), downAt(rect, y));
}

void paintWheel(Image& image) {
  const AtlasRect& w = atlas::kWheel;
  for (int y = w.y0; y < w.y1; ++y)
    for (int x = w.x0; x < w.x1; ++x) {
      // Moves the origin to the middle of the square, so r = 1 touches its edges. Here later tests
      // paint over earlier ones, from the tyre inward, so they must stay in order of shrinking
      // radius.
      const float u = acrossAt(w, x) * 2 - 1, v = downAt(w, y) * 2 - 1;
      const float r = std::hypot(u, v);
      const float angle = std::atan2(v, u);
      Rgba c = kRubber;
      if (r < 0.97f && r > 0.93f) c = rgb(48, 48, 52);  // sidewall line
      if (r < 0.74f) c = kChrome;                       // rim lip
      if (r < 0.68f) {
        // The factor 5 repeats the pattern five times round the wheel; the limit of 0.55 makes
        // each spoke about 23 degrees wide.
        const bool spoke = std::cos(5 * angle) > 0.55f;
        c = spoke ? rgb(170, 174, 180) : rgb(40, 40, 44);
      }
      if (r < 0.42f) c = rgb(210, 214, 220);                                       // hub cap
      if (r < 0.32f && std::cos(5 * (angle + 0.6f)) > 0.96f) c = rgb(60, 60, 66);  // wheel nuts
      if (r < 0.1f) c = rgb(90, 92, 98);
      image.at(x, y) = c;
    }
  const AtlasRect& t = atlas::kTread;
  for (int y = t.y0; y < t.y1; ++y)
    for (int x = t.x0; x < t.x1; ++x) {
      // Rows count from the top of the image but columns from the edge of the tread, so moving the
      // rectangle can shift the cross grooves.
      const bool groove = (y % 4 == 0) || (x - t.x0 == 5) || (x - t.x0 == 10);
      image.at(x, y) = groove ? rgb(14, 14, 15) : kRubber;
    }
}

void paintSign(Image& image, const PaintJob& paint) {
  const AtlasRect& s = atlas::kSign;
  const Rgba back = paint.number.empty() ? kWhite : rgb(255, 226, 60);
  image.fillRect(s.x0, s.y0, s.x1, s.y1, back);
  // Without a number the sign keeps a plain white face.
  if (paint.number.empty()) return;
  const int scale = 2;
  const int width = Image::textWidth(paint.number, scale);
  // Centres the text across the sign: a sign from 100 to 200 and a text 40 wide start at 130. The
  // 7 lifts it to straddle the middle line.
  image.drawText((s.x0 + s.x1 - width) / 2, (s.y0 + s.y1) / 2 - 7, scale, paint.number, rgb(20, 20, 20));
}

void paintCells(Image& image, const PaintJob& paint) {
  // Only the helmet and paint cells follow the paint job. The sign's body has the same yellow as
  // the face of a numbered sign, so the two match.
  const std::pair<Cell, Rgba> cells[] = {
      {Cell::Headlight, kHeadlight}, {Cell::TailLight, kTailLight}, {Cell::Trim, kTrim},
      {Cell::Chrome, kChrome},       {Cell::Helmet, paint.accent},  {Cell::SignBody, rgb(255, 226, 60)},
      {Cell::Underside, kUnderside}, {Cell::Rubber, kRubber},       {Cell::Paint, paint.base}};
  image.fillRect(atlas::kCells.x0, atlas::kCells.y0, atlas::kCells.x1, atlas::kCells.y1, kTrim);
  for (const auto& [cell, colour] : cells) {
    const AtlasRect r = cellRect(cell);
    image.fillRect(r.x0, r.y0, r.x1, r.y1, colour);
  }
}

// A racing number on the nose roundel, upright for a camera above the car
// looking toward its front.
void paintNumber(Image& image, const CarDesign& d, const Blueprint& b, const PaintJob& paint) {
  if (paint.livery != Livery::Racing || paint.number.empty()) return;
  const float noseZ = (d.roofFront + d.stations.back().z) * 0.5f;
  // 0.5 is the car's centre line, and down counts from the front: zFront 2, zRear -2 and noseZ 1.2
  // give 0.2.
  const Vec2 centre = atlasUv(atlas::kTop, 0.5f, (b.zFront - noseZ) / (b.zFront - b.zRear));
  const int cx = static_cast<int>(centre.x * kAtlasSize), cy = static_cast<int>(centre.y * kAtlasSize);
  const int scale = 2;
  image.drawText(cx - Image::textWidth(paint.number, scale) / 2, cy - 7, scale, paint.number, rgb(15, 15, 15));
}

}  // namespace

// Takes the blueprint that buildCarMesh returned for the same design. The number goes on after the
// top view, which would otherwise paint over it.
Image paintCarTexture(const CarDesign& design, const Blueprint& b, const PaintJob& paint) {
  Image image(kAtlasSize, kAtlasSize, kTrim);
  const Painter painter(design, b, paint);
  const float width = 2 * b.halfWidth, length = b.zFront - b.zRear;
  paintView(image, atlas::kTop, [&](float across, float down) {
    // Seen from above with the front at the top, the car's +x side is on the left, so x falls as
    // across grows. With a half width of 0.82, across 0.25 is x 0.41 here but -0.41 in the front
    // view.
    return painter.top(b.halfWidth - across * width, b.zFront - down * length);
  });
  paintView(image, atlas::kSide,
            [&](float across, float down) { return painter.side(b.zRear + across * length, b.height * (1 - down)); });
  paintView(image, atlas::kFront, [&](float across, float down) {
    return painter.end(across * width - b.halfWidth, b.height * (1 - down), true);
  });
  paintView(image, atlas::kRear, [&](float across, float down) {
    return painter.end(b.halfWidth - across * width, b.height * (1 - down), false);
  });
  paintWheel(image);
  paintSign(image, paint);
  paintCells(image, paint);
  paintNumber(image, design, b, paint);
  // Set last so that no other step can paint over the key pixel.
  image.at(0, kAtlasSize - 1) = kKeyColour;
  return image;
}

}  // namespace skid::content
