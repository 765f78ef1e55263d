// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "car_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "mesh_builder.h"

namespace skid::content {

namespace {

using Section = std::array<Vec2, 8>;  // (x, y) round the body, seen from the front

// Lists the eight corners from the lower negative-x side, up, over the top and down the positive-x
// side. Every section uses this order, so addLoft can join corner k of one to corner k of the
// next.
Section sectionOf(const Station& s) {
  // The bevel at the lower edges is at most 0.12 and never over 30% of the height from bottom to
  // belt, so its upper corner stays under the belt: a height of 0.2 gives 0.06.
  const float c = std::min(0.12f, (s.belt - s.bottom) * 0.3f);
  return {{{-(s.halfWidth - c), s.bottom},
           {-s.halfWidth, s.bottom + c},
           {-s.halfWidth, s.belt},
           {-s.topHalfWidth, s.top},
           {s.topHalfWidth, s.top},
           {s.halfWidth, s.belt},
           {s.halfWidth, s.bottom + c},
           {s.halfWidth - c, s.bottom}}};
}

Vec3 at(const Vec2& xy, float z) { return {xy.x, xy.y, z}; }

// Skins the body with one ring of eight quads between each pair of neighbouring stations, then
// closes both ends. The design needs at least one station, and stations must run from rear to
// front, since the first cap faces -z and the last +z.
void addLoft(MeshBuilder& mesh, const CarDesign& d, const UvMapper& uv) {
  // Adding 1 to i, rather than taking 1 from the unsigned size, keeps an empty list from wrapping
  // round to a huge count.
  for (std::size_t i = 0; i + 1 < d.stations.size(); ++i) {
    const Station &a = d.stations[i], &b = d.stations[i + 1];
    const Section sa = sectionOf(a), sb = sectionOf(b);
    for (std::size_t k = 0; k < sa.size(); ++k) {
      // Corner 7 joins back to corner 0, and that last quad is the floor of the body.
      const std::size_t next = (k + 1) % sa.size();
      const std::vector<Vec3> quad = {at(sa[k], a.z), at(sa[next], a.z), at(sb[next], b.z), at(sb[k], b.z)};
      const float zMid = (a.z + b.z) * 0.5f;
      const Station mid = d.stationAt(zMid);
      Vec3 centroid;
      for (const Vec3& p : quad) centroid.add(p.x * 0.25f, p.y * 0.25f, p.z * 0.25f);
      // The direction given for the face points from the body's middle height on its centre line
      // to the quad's centre, with no z part. With bottom 0.2, top 1.4 and a centre at (0.8, 0.6)
      // it is (0.8, -0.2, 0).
      mesh.addFace(quad, subtract(centroid, {0, (mid.bottom + mid.top) * 0.5f, centroid.z}), uv);
    }
  }
  for (const auto& [station, outward] : {std::pair{d.stations.front(), -1.0f}, std::pair{d.stations.back(), 1.0f}}) {
    std::vector<Vec3> cap;
    for (const Vec2& p : sectionOf(station)) cap.push_back(at(p, station.z));
    mesh.addFace(cap, {0, 0, outward}, uv);
  }
}

// Paint leaves the switch and shares the final return with values outside the enum. addParts
// handles Paint and Sign before it calls this, so those two cases only complete the switch.
Cell cellOf(Part::Look look) {
  switch (look) {
    case Part::Headlight: return Cell::Headlight;
    case Part::TailLight: return Cell::TailLight;
    case Part::Trim: return Cell::Trim;
    case Part::Chrome: return Cell::Chrome;
    case Part::Helmet: return Cell::Helmet;
    case Part::Sign: return Cell::SignBody;
    case Part::Paint: break;
  }
  return Cell::Paint;
}

// A sign shows its text on its front and back and its colour elsewhere.
UvMapper signMapper(Vec3 lo, Vec3 hi) {
  // The corners are captured by value because the mapper outlives this call. The box must have
  // some width and height, as both are divisors below.
  return [lo, hi](Vec3 p, Vec3 n) {
    if (std::fabs(n.z) < 0.9f) return cellUv(Cell::SignBody);
    const float across = (p.x - lo.x) / (hi.x - lo.x);
    const float down = (hi.y - p.y) / (hi.y - lo.y);
    // Seen from behind, x runs the other way, so the back flips across to keep the text readable.
    // On a sign from x -0.3 to 0.3, the point 0.15 maps to 0.75 in front and 0.25 behind.
    return atlasUv(atlas::kSign, n.z > 0 ? across : 1.0f - across, down);
  };
}

void addParts(MeshBuilder& mesh, const CarDesign& d, const UvMapper& paint) {
  for (const Part& part : d.parts) {
    const int copies = part.mirrored ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      Vec3 lo = part.lo, hi = part.hi;
      // Mirroring negates x and also swaps the two ends, so that lo.x stays below hi.x: 0.6 to 0.8
      // becomes -0.8 to -0.6.
      if (copy == 1) {
        lo.x = -part.hi.x;
        hi.x = -part.lo.x;
      }
      if (part.look == Part::Paint) {
        mesh.addBox(lo, hi, paint);
      } else if (part.look == Part::Sign) {
        mesh.addBox(lo, hi, signMapper(lo, hi));
      } else {
        // Every corner gets the same texture point, so the whole box shows one flat colour from
        // its cell.
        const Vec2 uv = cellUv(cellOf(part.look));
        mesh.addBox(lo, hi, [uv](Vec3, Vec3) { return uv; });
      }
    }
  }
}

// A ring of points round the axle (x) at x, radius r.
Vec3 rim(Vec3 centre, float x, float r, int i, int segments) {
  // The angle starts straight up and turns toward +z: with 24 segments, i = 6 is a quarter turn
  // and lies at centre.z + r. i = segments comes back to the start, which closes the ring.
  const double angle = 2 * std::numbers::pi * i / segments;
  return {x, static_cast<float>(centre.y + r * std::cos(angle)), static_cast<float>(centre.z + r * std::sin(angle))};
}

// A cylinder along x from x0 to x1; its caps face away from each other.
void addCylinder(MeshBuilder& mesh, Vec3 centre, float x0, float x1, float r, int segments, const UvMapper& capUv,
                 bool innerCap, const std::function<Vec2(int i, float x)>& sideUv) {
  for (int i = 0; i < segments; ++i) {
    const Vec3 corners[4] = {rim(centre, x0, r, i, segments), rim(centre, x1, r, i, segments),
                             rim(centre, x1, r, i + 1, segments), rim(centre, x0, r, i + 1, segments)};
    Vec3 normals[4];
    for (int k = 0; k < 4; ++k) {
      // Normals point straight away from the axle and depend only on the angle, so neighbouring
      // quads agree along their shared edge and the side shades as round.
      normals[k] = {0, corners[k].y - centre.y, corners[k].z - centre.z};
      normals[k].normalize();
    }
    // The last quad passes i + 1 = segments, not 0, so a texture wound round the side runs on to
    // its end instead of jumping back across the whole picture.
    const Vec2 uv[4] = {sideUv(i, x0), sideUv(i, x1), sideUv(i + 1, x1), sideUv(i + 1, x0)};
    mesh.addSmoothQuad(corners, normals, uv);
  }
  // x1 is the end that faces away from the car and may be smaller than x0, as it is for wheels on
  // the negative side.
  const float outward = x1 > x0 ? 1.0f : -1.0f;
  std::vector<Vec3> outer, inner;
  for (int i = 0; i < segments; ++i) {
    outer.push_back(rim(centre, x1, r, i, segments));
    inner.push_back(rim(centre, x0, r, i, segments));
  }
  mesh.addFace(outer, {outward, 0, 0}, capUv);
  if (innerCap) mesh.addFace(inner, {-outward, 0, 0}, capUv);
}

// Builds the wheel where it stands on the car. The sign of centre.x tells which end is the outer
// one: with width 0.2, a wheel at 0.8 runs from 0.7 to 0.9, and one at -0.8 from -0.7 to -0.9.
void addWheel(MeshBuilder& mesh, const CarDesign& d, Vec3 centre) {
  const float side = centre.x > 0 ? 1.0f : -1.0f;
  const float inner = centre.x - side * d.wheelWidth * 0.5f, outer = centre.x + side * d.wheelWidth * 0.5f;
  const float r = d.wheelRadius;
  const UvMapper face = [centre, r](Vec3 p, Vec3) { return wheelUv(p, centre, r); };
  addCylinder(mesh, centre, inner, outer, r, kWheelSegments, face, true, [&](int i, float x) {
    // Measuring from the smaller x keeps the tread coordinate between 0 and 1 on both sides of the
    // car.
    return atlasUv(atlas::kTread, (x - std::min(inner, outer)) / d.wheelWidth, float(i) / kWheelSegments);
  });
  const Vec2 chrome = cellUv(Cell::Chrome);
  // The hub stands 0.035 out from the tyre and needs no inner cap, as that end lies against the
  // wheel. Its 0.42 is the radius at which paintWheel starts the hub cap; change both together.
  addCylinder(mesh, centre, outer, outer + side * 0.035f, r * 0.42f, kWheelSegments / 2, face, false,
              [chrome](int, float) { return chrome; });
}

void addAxles(MeshBuilder& mesh, const CarDesign& d) {
  const Vec2 trim = cellUv(Cell::Trim);
  const UvMapper uv = [trim](Vec3, Vec3) { return trim; };
  // The axle stops at the inner faces of the tyres: wheelX 0.8 and width 0.2 give 0.7.
  const float reach = d.wheelX - d.wheelWidth * 0.5f;
  for (float z : {d.frontAxleZ, d.rearAxleZ})
    mesh.addBox({-reach, d.wheelRadius - 0.04f, z - 0.04f}, {reach, d.wheelRadius + 0.04f, z + 0.04f}, uv);
}

// Joints must be added in the order of the carjoint numbers, because parents and groups refer to
// them by index. Positions here are relative to the parent, while the mesh is built in whole-car
// coordinates.
void addJoints(MeshBuilder& mesh, const CarDesign& d) {
  using namespace carjoint;
  const float half = static_cast<float>(std::numbers::pi / 2);
  const float r = d.wheelRadius;
  mesh.addJoint("root", -1, {}, {});
  mesh.addJoint("chassis", kRoot, {}, {});
  mesh.addJoint("frontAxle", kChassis, {}, {0, r, d.frontAxleZ});
  mesh.addJoint("rearAxle", kChassis, {}, {0, r, d.rearAxleZ});
  mesh.addJoint("bodyMount", kChassis, {}, {});
  // The pivots turn their z axis up, so that steering about z turns about the vertical.
  mesh.addJoint("steerLeft", kFrontAxle, {-half, 0, 0}, {d.wheelX, 0, 0});
  mesh.addJoint("steerRight", kFrontAxle, {-half, 0, 0}, {-d.wheelX, 0, 0});
  mesh.addJoint("wheelRearLeft", kRearAxle, {}, {d.wheelX, 0, 0});
  mesh.addJoint("wheelRearRight", kRearAxle, {}, {-d.wheelX, 0, 0});
  // Under the pivots the front wheels lay their y axis along the axle.
  mesh.addJoint("wheelFrontLeft", kSteerLeft, {0, 0, half}, {});
  // Their local y ends up pointing toward -x on both sides, so the same roll has the opposite sign
  // to that of the rear wheels about x.
  mesh.addJoint("wheelFrontRight", kSteerRight, {0, 0, half}, {});
  mesh.addJoint("body", kBodyMount, {}, {});
}

// The blueprint reaches only the texture coordinates through the paint mapper; sizes and positions
// come from the design alone. buildCarMesh relies on this.
Ms3dModel buildModel(const CarDesign& d, const Blueprint& blueprint) {
  using namespace carjoint;
  Ms3dModel model;
  MeshBuilder mesh(model);
  addJoints(mesh, d);
  const int material = mesh.addMaterial("paint", "paint.tga");
  const UvMapper paint = [blueprint](Vec3 p, Vec3 n) { return blueprintUv(blueprint, p, n); };

  // Faces go to the group begun last, so each beginGroup must come before the calls that add its
  // shapes.
  mesh.beginGroup("axles", kChassis, material);
  addAxles(mesh, d);
  const struct {
    const char* name;
    int joint;
    float x, z;
  } wheels[] = {{"wheelRearLeft", kRearLeft, d.wheelX, d.rearAxleZ},
                {"wheelRearRight", kRearRight, -d.wheelX, d.rearAxleZ},
                {"wheelFrontLeft", kFrontLeft, d.wheelX, d.frontAxleZ},
                {"wheelFrontRight", kFrontRight, -d.wheelX, d.frontAxleZ}};
  for (const auto& wheel : wheels) {
    mesh.beginGroup(wheel.name, wheel.joint, material);
    // A centre one radius up puts the bottom of the tyre at y = 0.
    addWheel(mesh, d, {wheel.x, d.wheelRadius, wheel.z});
  }
  mesh.beginGroup("body", kBody, material);
  addLoft(mesh, d, paint);
  addParts(mesh, d, paint);
  model.framesPerSecond = 24;
  model.totalFrames = 1;
  return model;
}

// The box round everything the drawings must show, a little larger.
Blueprint blueprintAround(const Ms3dModel& model) {
  // zRear and zFront start beyond any real car, so the first vertex replaces both. Height starts
  // at the ground, and the width is measured from the centre line, which keeps the drawings
  // symmetrical.
  Blueprint b{0, 9999, -9999, 0};
  for (const Ms3dVertex& v : model.vertices) {
    b.halfWidth = std::max(b.halfWidth, std::fabs(v.position[0]));
    b.height = std::max(b.height, v.position[1]);
    b.zRear = std::min(b.zRear, v.position[2]);
    b.zFront = std::max(b.zFront, v.position[2]);
  }
  // The margin keeps the outermost vertices off the very edge of the drawings: a car from z -2 to
  // 2 gets -2.02 to 2.02.
  b.halfWidth += 0.02f;
  b.height += 0.02f;
  b.zRear -= 0.02f;
  b.zFront += 0.02f;
  return b;
}

}  // namespace

// Texture coordinates need the blueprint, and the blueprint needs the finished vertices, so the
// model is built twice. The first one serves only to be measured. The texture must be painted with
// the blueprint returned here, or the drawings will not line up with the mesh.
CarMesh buildCarMesh(const CarDesign& design) {
  const Blueprint blueprint = blueprintAround(buildModel(design, Blueprint{}));
  return {buildModel(design, blueprint), blueprint};
}

}  // namespace skid::content
