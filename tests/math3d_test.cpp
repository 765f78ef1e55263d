// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/math3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace skid {
namespace {

TEST(RotationToward, HeadingsFromTheNudgedDirection) {
  struct Case {
    Vec3 from, to, expected;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 5}, {0, 1.1457628f, 0}},  // same x: d.x becomes 0.1
      {{0, 0, 0}, {-3, 0, 0}, {0, -90, 0}},
      {{0, 0, 0}, {0, 0, -5}, {0, 178.854237f, 0}},  // the nudge makes the sign +
      {{2, 0, 7}, {2, 0, 7}, {0, 5.7105932f, 0}},    // both rules: (0.1, 0, 1)
  };
  for (const Case& c : cases) {
    const Vec3 r = rotationToward(c.from, c.to);
    EXPECT_NEAR(r.x, c.expected.x, 1e-4);
    EXPECT_NEAR(r.y, c.expected.y, 1e-4);
    EXPECT_NEAR(r.z, c.expected.z, 1e-4);
  }
}

TEST(RotateEulerDegrees, ZeroAnglesKeepBitsAndYTurnsXToMinusZ) {
  Vec3 v{0.1f, -0.0f, 3e-38f};
  const Vec3 before = v;
  rotateEulerDegrees(v, 0, 0, 0);
  EXPECT_EQ(0, std::memcmp(&v, &before, sizeof v));

  Vec3 x{1, 0, 0};
  rotateEulerDegrees(x, 0, 90, 0);
  EXPECT_NEAR(x.x, 0, 1e-6);
  EXPECT_NEAR(x.y, 0, 1e-6);
  EXPECT_NEAR(x.z, -1, 1e-6);
}

TEST(WrapRange, KeepsAnglesInsideOnePeriod) {
  EXPECT_DOUBLE_EQ(wrapRange(-30, 0, 360), 330);
  EXPECT_DOUBLE_EQ(wrapRange(725, 0, 360), 5);
  EXPECT_DOUBLE_EQ(wrapRange(360, 0, 360), 0);
  EXPECT_DOUBLE_EQ(wrapRange(359.5, 0, 360), 359.5);
}

// Stepping a period at a time is exact for these values, so constant-time wrapping
// must land on the very same number; far beyond them it must still end at once.
TEST(WrapRange, FarAnglesLandWhereSteppingWouldInConstantTime) {
  for (double value : {1440.5, -7200.25, 3600.0, -3600.0, 123456.789, -0.0000001, 1e-300}) {
    double stepped = value;
    while (stepped < 0) stepped += 360;
    while (stepped >= 360) stepped -= 360;
    EXPECT_EQ(wrapRange(value, 0, 360), stepped) << value;
  }
  for (double value : {1e13, -1e13, 1e300, -1e300}) {
    const double wrapped = wrapRange(value, 0, 360);
    EXPECT_TRUE(wrapped >= 0 && wrapped < 360) << value;
  }
  EXPECT_TRUE(std::isinf(wrapRange(INFINITY, 0, 360)));
}

TEST(WithoutWholeTurns, LeavesWhatSteppingDownToPlusOrMinus360Leaves) {
  const std::pair<float, float> cases[] = {{0.0f, 0.0f},     {360.0f, 360.0f},    {-360.0f, -360.0f},
                                           {720.0f, 360.0f}, {-1080.0f, -360.0f}, {725.5f, 5.5f},
                                           {-725.5f, -5.5f}, {359.0f, 359.0f},    {3601.25f, 1.25f}};
  for (auto [degrees, expected] : cases) EXPECT_EQ(withoutWholeTurns(degrees), expected) << degrees;
  for (float far : {1e13f, -1e13f, 3e38f}) EXPECT_LE(std::fabs(withoutWholeTurns(far)), 360.0f) << far;
  EXPECT_TRUE(std::isnan(withoutWholeTurns(NAN)));
}

TEST(EulerConventions, MatrixAndQuaternionTurnZTheOppositeWay) {
  const Vec3 z = rotateVector(matrixFromEulerDegrees(0, 90, 0), {0, 0, 1});
  EXPECT_NEAR(z.x, 1, 1e-6);
  EXPECT_NEAR(z.z, 0, 1e-6);

  const Vec3 viaQuaternion = rotateVector(matrixFromQuaternion(quaternionFromEulerDegrees(0, 0, 90)), {1, 0, 0});
  EXPECT_NEAR(viaQuaternion.x, 0, 1e-6);
  EXPECT_NEAR(viaQuaternion.y, 1, 1e-6);
  const Vec3 viaEuler = rotateVector(matrixFromEulerDegrees(0, 0, 90), {1, 0, 0});
  EXPECT_NEAR(viaEuler.x, 0, 1e-6);
  EXPECT_NEAR(viaEuler.y, -1, 1e-6);
}

TEST(QuaternionFromEuler, EqualsRzRyRxProduct) {
  const float a = 30, b = -50, c = 110;
  const Matrix4 q = matrixFromQuaternion(quaternionFromEulerDegrees(a, b, c));
  // Rz(c)Ry(b)Rx(a) built from the other convention's single-axis matrices:
  // matrixFromEulerDegrees(-a,0,0) = Rx(a), (0,b,0) = Ry(b), (0,0,-c) = Rz(c).
  const Matrix4 expected = multiply(multiply(matrixFromEulerDegrees(0, 0, -c), matrixFromEulerDegrees(0, b, 0)),
                                    matrixFromEulerDegrees(-a, 0, 0));
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(q[i], expected[i], 1e-6) << i;
}

TEST(Matrix4, IdentityIsNeutralAndTranslationLeavesRotation) {
  Matrix4 m = matrixFromEulerDegrees(10, 20, 30);
  m.setTranslation(1, 2, 3);
  const Matrix4 left = multiply(Matrix4{}, m), right = multiply(m, Matrix4{});
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(left[i], m[i]);
    EXPECT_EQ(right[i], m[i]);
  }
  const Matrix4 r = matrixFromEulerDegrees(10, 20, 30);
  for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_EQ(m[i], r[i]);

  // A rigid transform and its inverse round-trip a point.
  const Vec3 p{4, -5, 6};
  const Vec3 back = inverseRotateVector(m, inverseTranslate(m, transformPoint(m, p)));
  EXPECT_NEAR(back.x, p.x, 1e-5);
  EXPECT_NEAR(back.y, p.y, 1e-5);
  EXPECT_NEAR(back.z, p.z, 1e-5);
}

TEST(Vec3, NormalizeZeroAndSignedZeroEquality) {
  Vec3 zero;
  zero.normalize();
  EXPECT_TRUE(equals(zero, Vec3{}));
  EXPECT_TRUE(equals(Vec3{0.0f, -0.0f, 0.0f}, Vec3{-0.0f, 0.0f, -0.0f}));
  Vec3 v{3, 0, 4};
  v.normalize();
  EXPECT_FLOAT_EQ(length(v), 1.0f);
  EXPECT_FLOAT_EQ(dot(Vec3{1, 2, 3}, Vec3{4, 5, 6}), 32.0f);
  const Vec3 c = cross({1, 0, 0}, {0, 1, 0});
  EXPECT_TRUE(equals(c, Vec3{0, 0, 1}));
}

}  // namespace
}  // namespace skid
