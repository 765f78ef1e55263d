// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The small linear-algebra kit every 3D part shares. Values are stored in single
// precision (doubles for quaternions); intermediate results are formed in double
// and rounded once when stored, so results do not depend on the compiler's choice
// of precision for temporaries.
#pragma once
#include <cmath>

namespace skid {

inline constexpr double kDegreesToRadians = 0.017453292519943295;
inline constexpr double kRadiansToDegrees = 57.29577951308232;

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Vec3& set(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
    return *this;
  }
  Vec3 scaled(float s) const { return {x * s, y * s, z * s}; }
  Vec3& add(float dx, float dy, float dz) {
    x += dx;
    y += dy;
    z += dz;
    return *this;
  }
  Vec3 minus(float px, float py, float pz) const { return {x - px, y - py, z - pz}; }
  void normalize() {
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (len != 0.0) {
      x = static_cast<float>(x / len);
      y = static_cast<float>(y / len);
      z = static_cast<float>(z / len);
    }
  }
};

// Texture coordinates of the content generator's meshes.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

inline Vec3 subtract(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 scale(Vec3 v, double s) {
  return {static_cast<float>(v.x * s), static_cast<float>(v.y * s), static_cast<float>(v.z * s)};
}
inline float lengthSquared(Vec3 v) {
  return static_cast<float>(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
}
inline float length(Vec3 v) {
  return static_cast<float>(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}
inline float distanceSquared(Vec3 a, Vec3 b) { return lengthSquared(subtract(a, b)); }
inline float dot(Vec3 a, Vec3 b) {
  return static_cast<float>(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
}
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {static_cast<float>(double(a.y) * b.z - double(a.z) * b.y),
          static_cast<float>(double(a.z) * b.x - double(a.x) * b.z),
          static_cast<float>(double(a.x) * b.y - double(a.y) * b.x)};
}
inline bool equals(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Axis times angle (degrees) of the rotation that turns +Z toward the direction
// from `from` to `to`. For two points on the ground its y component is the
// heading in degrees, measured from +Z toward +X.
inline Vec3 rotationToward(Vec3 from, Vec3 to) {
  Vec3 d = subtract(to, from);
  // Nudges that keep the axis and the division below away from zero.
  if (to.x == from.x) d.x += 0.1f;
  if (equals(from, to)) d.z += 1.0f;
  const float len = length(d);
  Vec3 axis = cross({0.0f, 0.0f, 1.0f}, d);
  const float axisLength = length(axis);
  if (axisLength != 0.0f) axis = {axis.x / axisLength, axis.y / axisLength, axis.z / axisLength};
  const double angle = std::acos(double(dot({0.0f, 0.0f, 1.0f}, d)) / len) * kRadiansToDegrees;
  return scale(axis, angle);
}

// Rotates v about the fixed axes X, then Y, then Z by angles in degrees; a zero
// angle skips its step so that (0, 0, 0) leaves v bit for bit unchanged.
inline void rotateEulerDegrees(Vec3& v, float ax, float ay, float az) {
  if (ax == 0.0f && ay == 0.0f && az == 0.0f) return;
  const float a = static_cast<float>(ax * kDegreesToRadians);
  const float b = static_cast<float>(ay * kDegreesToRadians);
  const float c = static_cast<float>(az * kDegreesToRadians);
  if (a != 0.0f) {
    const double ca = std::cos(double(a)), sa = std::sin(double(a));
    const float y = static_cast<float>(v.y * ca - v.z * sa);
    const float z = static_cast<float>(v.z * ca + v.y * sa);
    v.y = y;
    v.z = z;
  }
  if (b != 0.0f) {
    const double cb = std::cos(double(b)), sb = std::sin(double(b));
    const float x = static_cast<float>(v.x * cb + v.z * sb);
    const float z = static_cast<float>(v.z * cb - v.x * sb);
    v.x = x;
    v.z = z;
  }
  if (c != 0.0f) {
    const double cc = std::cos(double(c)), sc = std::sin(double(c));
    const float x = static_cast<float>(v.x * cc - v.y * sc);
    const float y = static_cast<float>(v.x * sc + v.y * cc);
    v.x = x;
    v.y = y;
  }
}

// Brings value into [low, period); the system only calls it with low = 0. A value
// whole periods away is first reduced by fmod, which is exact and so lands where
// stepping period by period would, in constant time: the steps below then run at
// most twice, however long the saver has run or however wild a pack's numbers.
inline double wrapRange(double value, double low, double period) {
  if (!(period > 0.0) || !std::isfinite(value)) return value;
  if (value < low || value >= period) value = std::fmod(value, period);
  while (value < low) value += period;
  while (value >= period) value -= period;
  return value;
}

// What "take 360 while above 360, add 360 while below -360" leaves of an angle in
// degrees, in constant time: fmod is exact, and whole turns stop at +-360 as those
// steps do.
inline float withoutWholeTurns(float degrees) {
  if (std::fabs(degrees) <= 360.0f || !std::isfinite(degrees)) return degrees;
  const float rest = std::fmod(degrees, 360.0f);
  if (rest != 0.0f) return rest;
  return degrees > 0.0f ? 360.0f : -360.0f;
}

// 4x4 floats in column-major order, as glMultMatrixf takes them: element index =
// column * 4 + row, translation in 12, 13, 14. Default: the identity.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& operator[](int i) { return m[i]; }
  float operator[](int i) const { return m[i]; }
  void setTranslation(float x, float y, float z) {
    m[12] = x;
    m[13] = y;
    m[14] = z;
  }
  // Replaces the 3x3 rotation part and leaves the translation alone.
  void setRotation(const Matrix4& r) {
    for (int column = 0; column < 3; ++column)
      for (int row = 0; row < 3; ++row) m[column * 4 + row] = r.m[column * 4 + row];
  }
};

// A * B, with B applied to a point first.
inline Matrix4 multiply(const Matrix4& a, const Matrix4& b) {
  Matrix4 c;
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += double(a.m[k * 4 + row]) * b.m[column * 4 + k];
      c.m[column * 4 + row] = static_cast<float>(sum);
    }
  return c;
}

inline Vec3 transformPoint(const Matrix4& M, Vec3 p) {
  const float* e = M.m;
  return {static_cast<float>(double(e[0]) * p.x + double(e[4]) * p.y + double(e[8]) * p.z + e[12]),
          static_cast<float>(double(e[1]) * p.x + double(e[5]) * p.y + double(e[9]) * p.z + e[13]),
          static_cast<float>(double(e[2]) * p.x + double(e[6]) * p.y + double(e[10]) * p.z + e[14])};
}

inline Vec3 rotateVector(const Matrix4& M, Vec3 v) {
  const float* e = M.m;
  return {static_cast<float>(double(e[0]) * v.x + double(e[4]) * v.y + double(e[8]) * v.z),
          static_cast<float>(double(e[1]) * v.x + double(e[5]) * v.y + double(e[9]) * v.z),
          static_cast<float>(double(e[2]) * v.x + double(e[6]) * v.y + double(e[10]) * v.z)};
}

// The transposed rotation: the inverse of an orthonormal rotation.
inline Vec3 inverseRotateVector(const Matrix4& M, Vec3 v) {
  const float* e = M.m;
  return {static_cast<float>(double(e[0]) * v.x + double(e[1]) * v.y + double(e[2]) * v.z),
          static_cast<float>(double(e[4]) * v.x + double(e[5]) * v.y + double(e[6]) * v.z),
          static_cast<float>(double(e[8]) * v.x + double(e[9]) * v.y + double(e[10]) * v.z)};
}

inline Vec3 inverseTranslate(const Matrix4& M, Vec3 p) { return {p.x - M.m[12], p.y - M.m[13], p.z - M.m[14]}; }

// Rz(-c) * Ry(b) * Rx(-a): the convention of car bodies and camera spins. Not
// interchangeable with quaternionFromEulerDegrees, which turns a and c the other way.
inline Matrix4 matrixFromEulerDegrees(float a, float b, float c) {
  const double ra = a * kDegreesToRadians, rb = b * kDegreesToRadians, rc = c * kDegreesToRadians;
  const double ca = std::cos(ra), sa = std::sin(ra);
  const double cb = std::cos(rb), sb = std::sin(rb);
  const double cc = std::cos(rc), sc = std::sin(rc);
  Matrix4 r;
  r.m[0] = static_cast<float>(cb * cc);
  r.m[1] = static_cast<float>(-cb * sc);
  r.m[2] = static_cast<float>(-sb);
  r.m[4] = static_cast<float>(ca * sc - sa * sb * cc);
  r.m[5] = static_cast<float>(ca * cc + sa * sb * sc);
  r.m[6] = static_cast<float>(-sa * cb);
  r.m[8] = static_cast<float>(ca * sb * cc + sa * sc);
  r.m[9] = static_cast<float>(sa * cc - ca * sb * sc);
  r.m[10] = static_cast<float>(ca * cb);
  return r;
}

struct Quaternion {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double w = 1.0;
};

// Rz(c) * Ry(b) * Rx(a) as a quaternion: X applied first, then Y, then Z.
inline Quaternion quaternionFromEulerDegrees(float a, float b, float c) {
  const double ha = a * kDegreesToRadians * 0.5, hb = b * kDegreesToRadians * 0.5, hc = c * kDegreesToRadians * 0.5;
  const double cx = std::cos(ha), sx = std::sin(ha);
  const double cy = std::cos(hb), sy = std::sin(hb);
  const double cz = std::cos(hc), sz = std::sin(hc);
  return {sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz, cx * cy * sz - sx * sy * cz,
          cx * cy * cz + sx * sy * sz};
}

inline Matrix4 matrixFromQuaternion(const Quaternion& q) {
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4 r;
  r.m[0] = static_cast<float>(1.0 - 2.0 * (y * y + z * z));
  r.m[1] = static_cast<float>(2.0 * (x * y + z * w));
  r.m[2] = static_cast<float>(2.0 * (x * z - y * w));
  r.m[4] = static_cast<float>(2.0 * (x * y - z * w));
  r.m[5] = static_cast<float>(1.0 - 2.0 * (x * x + z * z));
  r.m[6] = static_cast<float>(2.0 * (y * z + x * w));
  r.m[8] = static_cast<float>(2.0 * (x * z + y * w));
  r.m[9] = static_cast<float>(2.0 * (y * z - x * w));
  r.m[10] = static_cast<float>(1.0 - 2.0 * (x * x + y * y));
  return r;
}

}  // namespace skid
