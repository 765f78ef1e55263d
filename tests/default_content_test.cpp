// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The default car types drive as the saver expects: wheels spin about their
// axles, front wheels steer about the vertical, the body leans, and the model's
// extent gives a sensible footprint.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/car.h"
#include "car_design.h"
#include "car_geometry.h"
#include "render/car_model.h"
#include "sim/car_blueprint.h"
#include "formats/model_check.h"
#include "support/gl_fixture.h"

namespace skid {
namespace {

using content::CarDesign;
using content::defaultCarDesigns;
namespace carjoint = content::carjoint;

// The factor the saver scales a car model by at the default car size (50).
float defaultScale(const CarDesign& design) { return design.pack.scalePercent * 0.01f * 0.5f; }

// One car of a default type, posed by the real driving code.
class DefaultCarTest : public testing::GlTest, public ::testing::WithParamInterface<int> {
 protected:
  // The order matters: the model is scaled before its joints are prepared, and the skeleton is
  // built from the prepared model. updateJoints then has to run before the rest positions are
  // taken, since worldPosition reads the absolute matrices.
  void SetUp() override {
    GlTest::SetUp();
    design_ = defaultCarDesigns()[GetParam()];
    model_ = content::buildCarMesh(design_).model;
    scaleModel(model_, defaultScale(design_));
    prepareJoints(model_);
    template_ = buildCarSkeleton(model_);
    ASSERT_TRUE(template_);
    type_.flags = design_.pack.flags;
    // The car gets its own copy. template_ keeps the unposed skeleton, from which a test can start
    // again.
    car_.model = cloneCarSkeleton(*template_);
    car_.carType = &type_;
    updateJoints(*car_.model);
    for (std::size_t v = 0; v < model_.vertices.size(); ++v) rest_.push_back(worldPosition(v));
  }

  // Each vertex is stored in the space of its joint, so one transform by the joint's current
  // absolute matrix gives the posed position. The joint index is not checked, so every vertex must
  // have a joint.
  Vec3 worldPosition(std::size_t vertex) const {
    const Ms3dVertex& v = model_.vertices[vertex];
    return transformPoint(car_.model->joints[v.jointIndex].absolute, {v.position[0], v.position[1], v.position[2]});
  }
  // Calls f(rest position, posed position) for every vertex of the joint.
  template <typename F>
  void forVerticesOf(int joint, F f) const {
    int count = 0;
    for (std::size_t v = 0; v < model_.vertices.size(); ++v)
      if (model_.vertices[v].jointIndex == joint) {
        f(rest_[v], worldPosition(v));
        ++count;
      }
    // Without this check a joint that carries no vertices would pass every test, as f would never
    // run.
    EXPECT_GT(count, 0) << "joint " << joint << " carries no geometry";
  }
  Vec3 jointOrigin(int joint) const {
    const Matrix4& a = car_.model->joints[joint].absolute;
    // The matrix is stored column by column, so its translation sits in elements 12 to 14.
    return {a[12], a[13], a[14]};
  }
  // Angle (degrees) that turns a into b about +x, seen in the y-z plane.
  static double angleAboutX(Vec3 a, Vec3 b) {
    // The remainder brings the difference into -180 to 180 degrees: from 170 to -170 it gives 20,
    // not -340.
    return std::remainder(std::atan2(b.z, b.y) - std::atan2(a.z, a.y), 2 * M_PI) * kRadiansToDegrees;
  }
  // Measured from +z toward +x, so a positive angle means the front of the wheel swings to +x.
  static double angleAboutY(Vec3 a, Vec3 b) {
    return std::remainder(std::atan2(b.x, b.z) - std::atan2(a.x, a.z), 2 * M_PI) * kRadiansToDegrees;
  }

  CarDesign design_;
  Ms3dModel model_;
  std::unique_ptr<CarSkeleton> template_;
  CarBlueprint type_;
  Car car_;
  std::vector<Vec3> rest_;
};

TEST_P(DefaultCarTest, HasTheJointsDrivingTurnsWithEveryGroupUnderOneJoint) {
  EXPECT_EQ(findCarModelFault(model_), std::nullopt);
  ASSERT_EQ(model_.bindJoints.size(), std::size_t(carjoint::kCount));
  // Parents come before their children, so a single forward pass can build the absolute matrices.
  // A root's -1 passes as well.
  for (std::size_t j = 0; j < model_.bindJoints.size(); ++j) EXPECT_LT(model_.bindJoints[j].parent, int(j));
  EXPECT_EQ(model_.bindJoints[carjoint::kFrontLeft].parent, carjoint::kSteerLeft);
  EXPECT_EQ(model_.bindJoints[carjoint::kFrontRight].parent, carjoint::kSteerRight);

  // Turns a joint's local axis into the model's space by rotation alone, leaving out the joint's
  // position.
  const auto axis = [&](int joint, Vec3 local) { return rotateVector(model_.bindJoints[joint].absolute, local); };
  // A pivot's local z has to point straight up, because steering turns about it.
  for (int pivot : {carjoint::kSteerLeft, carjoint::kSteerRight}) EXPECT_NEAR(axis(pivot, {0, 0, 1}).y, 1, 1e-6);
  for (int wheel : {carjoint::kRearLeft, carjoint::kRearRight}) EXPECT_NEAR(axis(wheel, {1, 0, 0}).x, 1, 1e-6);
  for (int wheel : {carjoint::kFrontLeft, carjoint::kFrontRight})
    EXPECT_NEAR(std::fabs(axis(wheel, {0, 1, 0}).x), 1, 1e-6);
  EXPECT_TRUE(equals(axis(carjoint::kBody, {1, 0, 0}), {1, 0, 0}));
  EXPECT_TRUE(equals(axis(carjoint::kBody, {0, 0, 1}), {0, 0, 1}));

  const std::unique_ptr<CarModel> drawn = buildCarModel(model_);
  ASSERT_TRUE(drawn);
  // A drawn group has one joint for all its triangles, so a vertex tied to another joint would be
  // moved by the wrong matrix.
  for (std::size_t g = 0; g < model_.groups.size(); ++g) {
    const int joint = drawn->groupJoint[g];
    for (std::uint16_t t : model_.groups[g].triangleIndices)
      for (std::uint16_t v : model_.triangles[t].vertexIndices)
        ASSERT_EQ(model_.vertices[v].jointIndex, joint) << "group " << model_.groups[g].name;
  }
}

TEST_P(DefaultCarTest, BoundsGiveASensibleFootprintAtTheDefaultSize) {
  const Vec3 lo = template_->boundsMin, hi = template_->boundsMax;
  EXPECT_GT(hi.z - lo.z, 1.5f);
  EXPECT_LT(hi.z - lo.z, 2.5f);
  EXPECT_GT(hi.x - lo.x, 0.55f);
  // The car must be longer along z than it is wide along x, which would fail if the model were
  // built sideways.
  EXPECT_LT(hi.x - lo.x, hi.z - lo.z);
  // Wheel vertices sit round their own joints, so the lowest point is a wheel's
  // bottom in its own space.
  EXPECT_NEAR(lo.y, -design_.wheelRadius * defaultScale(design_), 1e-4f);
  EXPECT_GT(hi.y, 0.3f);
  EXPECT_GT(hi.z, 0.5f) << "the front lies ahead of the body joint";
  EXPECT_LT(lo.z, -0.5f);
}

TEST_P(DefaultCarTest, WheelsRollForwardAboutTheirAxlesWithoutWobble) {
  car_.localVelocity.x = 2.0f;  // 2 units a second for 0.1 s: 10 degrees a step
  // Four steps of 10 degrees make the 40 expected below, so the roll has to add up from step to
  // step.
  for (int step = 0; step < 4; ++step) animateJoints(car_, 0.1f);
  for (int wheel : {carjoint::kRearLeft, carjoint::kRearRight, carjoint::kFrontLeft, carjoint::kFrontRight}) {
    // Read after the animation, and used for both poses: rolling turns a wheel about its own
    // origin without moving that origin.
    const Vec3 centre = jointOrigin(wheel);
    forVerticesOf(wheel, [&](Vec3 rest, Vec3 now) {
      const Vec3 a = subtract(rest, centre), b = subtract(now, centre);
      EXPECT_NEAR(now.x, rest.x, 1e-4) << "wheel " << wheel << " wobbles";
      EXPECT_NEAR(std::hypot(b.y, b.z), std::hypot(a.y, a.z), 1e-4);
      // Close to the axle the direction of a vertex is mostly rounding error, so its angle is not
      // compared.
      if (std::hypot(a.y, a.z) > 0.01f) {
        EXPECT_NEAR(angleAboutX(a, b), 40.0, 0.05) << "wheel " << wheel;
      }
    });
  }
  // Steady speed must not move the body. The distance is squared, so 1e-12 allows an offset of
  // about a millionth of a unit.
  forVerticesOf(carjoint::kBody, [](Vec3 rest, Vec3 now) { EXPECT_NEAR(distanceSquared(rest, now), 0, 1e-12); });
}

TEST_P(DefaultCarTest, FrontWheelsSteerAboutTheVerticalTowardPositiveX) {
  car_.steerAngle = 0.1f;  // the pivots turn three times the steering angle
  // With no time passing the wheels do not roll, and the steering has to show at once instead of
  // easing in.
  animateJoints(car_, 0.0f);
  // Three times 0.1 is 0.3 radians, about 17.2 degrees.
  const double expected = 0.3 * kRadiansToDegrees;
  for (int pivot : {carjoint::kSteerLeft, carjoint::kSteerRight}) {
    const Vec3 centre = jointOrigin(pivot);
    // A front wheel's joint number is its pivot's plus 4, so renumbering the joints breaks this
    // line. The pivot only turns, and the wheel below it carries the vertices.
    forVerticesOf(pivot + 4, [&](Vec3 rest, Vec3 now) {
      const Vec3 a = subtract(rest, centre), b = subtract(now, centre);
      EXPECT_NEAR(now.y, rest.y, 1e-4) << "the turn must keep heights";
      if (std::hypot(a.x, a.z) > 0.01f) {
        EXPECT_NEAR(angleAboutY(a, b), expected, 0.05);
      }
    });
  }
  for (int wheel : {carjoint::kRearLeft, carjoint::kRearRight})
    forVerticesOf(wheel, [](Vec3 rest, Vec3 now) { EXPECT_NEAR(distanceSquared(rest, now), 0, 1e-12); });
}

TEST_P(DefaultCarTest, BodyPitchesAndRollsUnlessItsTypeSaysNot) {
  // Bit 4 in the pack's flags switches the lean off, and such a type must then stay exactly level.
  const bool leans = (design_.pack.flags & 4) == 0;
  // Accelerating lifts the nose; a push toward +x lifts the +x side.
  const struct {
    Vec3 acceleration;
    bool (*lifted)(Vec3 rest);
  } cases[] = {{{20, 0, 0}, [](Vec3 rest) { return rest.z > 0.5f; }},
               {{0, 0, 20}, [](Vec3 rest) { return rest.x > 0.2f; }}};
  for (const auto& c : cases) {
    // A fresh copy removes the lean left by the case before, which would otherwise count toward
    // this one.
    car_.model = cloneCarSkeleton(*template_);
    car_.localAcceleration = c.acceleration;
    // Thirty steps make 3 seconds, so a lean that builds up gradually has time to show.
    for (int step = 0; step < 30; ++step) animateJoints(car_, 0.1f);
    // Starting at 0 means that only vertices moving upward count, so a body that sinks on the
    // chosen side fails the test.
    float rise = 0;
    forVerticesOf(carjoint::kBody, [&](Vec3 rest, Vec3 now) {
      if (c.lifted(rest)) rise = std::max(rise, now.y - rest.y);
    });
    if (leans) {
      EXPECT_GT(rise, 0.005f) << c.acceleration.x << ", " << c.acceleration.z;
    } else {
      EXPECT_EQ(rise, 0.0f);
    }
    // The lean belongs to the body joint alone. With no speed and no steering the wheels have to
    // stay where they were.
    for (int wheel : {carjoint::kRearLeft, carjoint::kFrontLeft})
      forVerticesOf(wheel, [](Vec3 rest, Vec3 now) { EXPECT_NEAR(distanceSquared(rest, now), 0, 1e-12); });
  }
}

std::string designName(const ::testing::TestParamInfo<int>& info) {
  std::string name = defaultCarDesigns()[info.param].fileName;
  // Test names may not contain a dot, so the extension is cut off. Without a dot find gives npos
  // and the whole name is kept.
  return name.substr(0, name.find('.'));
}

// The range excludes its end, so the parameters are exactly the valid indices, and a newly added
// design is tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryType, DefaultCarTest, ::testing::Range(0, int(defaultCarDesigns().size())), designName);

}  // namespace
}  // namespace skid
