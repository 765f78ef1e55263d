// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mesh_builder.h"

namespace skid::content {

namespace {

constexpr int kLongitudes = 32;

constexpr Rgba kZenith = rgb(36, 86, 176);
constexpr Rgba kHighSky = rgb(98, 150, 220);
constexpr Rgba kLowSky = rgb(178, 206, 238);
constexpr Rgba kHaze = rgb(206, 220, 232);
constexpr Rgba kLand = rgb(86, 112, 70);

// One band of the dome between two latitudes (degrees), its texture repeated
// `repeats` times round the horizon.
struct Band {
  const char* name;
  std::vector<float> latitudes;  // from the top of the band down
  int repeats;
  int textureHeight;
};

const Band kBands[] = {
    {"zenith", {90, 80, 70, 60, 50, 42, 35}, 1, 128},
    {"clouds", {35, 28, 22, 17, 12, 8}, 3, 128},
    {"horizon", {8, 6, 4, 2, 0, -1.5f, -3}, 2, 64},
    {"land", {-3, -12, -30, -55, -90}, 4, 128},
};

// The row of the horizon texture where latitude 0 falls.
constexpr int kHorizonHeight = 64;
constexpr int kHorizonRow = kHorizonHeight * 8 / 11;

Vec3 onDome(float latitude, float longitude) {
  const double lat = latitude * std::numbers::pi / 180, lon = longitude * std::numbers::pi / 180;
  return {static_cast<float>(kSkyRadius * std::cos(lat) * std::sin(lon)),
          static_cast<float>(kSkyCentreY + kSkyRadius * std::sin(lat)),
          static_cast<float>(kSkyRadius * std::cos(lat) * std::cos(lon))};
}

void addBand(MeshBuilder& mesh, const Band& band, int material) {
  mesh.beginGroup(band.name, -1, material);
  const float top = band.latitudes.front(), bottom = band.latitudes.back();
  const Vec3 centre{0, kSkyCentreY, 0};
  for (std::size_t ring = 0; ring + 1 < band.latitudes.size(); ++ring) {
    const float lat0 = band.latitudes[ring], lat1 = band.latitudes[ring + 1];
    // From the first texel centre to the last: filtering never wraps round to
    // the texture's opposite edge.
    const auto v = [&](float lat, int height) {
      const float edge = 0.5f / height;
      return edge + (1 - 2 * edge) * (top - lat) / (top - bottom);
    };
    const float v0 = v(lat0, band.textureHeight), v1 = v(lat1, band.textureHeight);
    for (int i = 0; i < kLongitudes; ++i) {
      const float lon0 = 360.0f * i / kLongitudes, lon1 = 360.0f * (i + 1) / kLongitudes;
      const float u0 = float(band.repeats) * i / kLongitudes, u1 = float(band.repeats) * (i + 1) / kLongitudes;
      // Texture coordinates by corner, so the seam at 360 degrees gets u = repeats.
      const Vec3 corners[4] = {onDome(lat0, lon0), onDome(lat0, lon1), onDome(lat1, lon1), onDome(lat1, lon0)};
      const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      Vec3 normals[4];
      for (int k = 0; k < 4; ++k) {
        normals[k] = subtract(centre, corners[k]);  // seen from inside
        normals[k].normalize();
      }
      mesh.addSmoothQuad(corners, normals, uvs);
    }
  }
}

// Sky colour at a height of t (0 at the top of the band, 1 at its bottom).
Rgba gradient(Rgba top, Rgba bottom, float t) { return mix(top, bottom, t * t * (3 - 2 * t)); }

Image zenithTexture() {
  Image image(128, kBands[0].textureHeight);
  for (int y = 0; y < image.height(); ++y)
    image.fillRect(0, y, image.width(), y + 1, gradient(kZenith, kHighSky, y / 127.0f));
  return image;
}

Image cloudTexture() {
  Image image(512, 128);
  for (int y = 0; y < image.height(); ++y) {
    const float t = y / 127.0f;
    const Rgba sky = gradient(kHighSky, kLowSky, t);
    for (int x = 0; x < image.width(); ++x) {
      // Clouds flatten and thin out toward the horizon.
      const float n = fractalNoise(x / 64.0f, y / (20.0f + 30.0f * (1 - t)), 8, 11, 5);
      // Clouds thin out toward both edges, so the band meets its neighbours in plain sky.
      const float edges = std::min(1.0f, t / 0.2f) * (1.0f - 0.6f * t);
      const float cover = std::clamp((n - 0.52f) * 4.0f, 0.0f, 1.0f) * edges;
      const float light = fractalNoise(x / 32.0f, y / 16.0f, 16, 23, 3);
      const Rgba cloud = mix(rgb(200, 204, 214), rgb(252, 252, 255), light);
      image.at(x, y) = mix(sky, cloud, cover);
    }
  }
  return image;
}

// Two ranges of hills, the far one paler, rising from a hazy horizon.
Image horizonTexture() {
  Image image(512, kHorizonHeight);
  const int horizon = kHorizonRow;
  for (int x = 0; x < image.width(); ++x) {
    const float farShape = fractalNoise(x / 40.0f, 0.5f, 13, 5, 4);
    const float nearShape = fractalNoise(x / 24.0f, 3.5f, 22, 9, 4);
    const float far = horizon - 4 - 30 * farShape * farShape;
    const float near = horizon - 1 - 18 * nearShape * nearShape;
    for (int y = 0; y < image.height(); ++y) {
      Rgba c = gradient(kLowSky, kHaze, std::clamp(y / float(horizon), 0.0f, 1.0f));
      // Each ridge covers its edge row in part, which smooths the silhouette.
      c = mix(c, mix(rgb(128, 150, 174), rgb(150, 168, 182), (y - far) / 24.0f), y + 0.5f - far);
      c = mix(c, mix(rgb(64, 98, 72), rgb(98, 124, 90), (y - near) / 16.0f), y + 0.5f - near);
      if (y >= horizon) c = mix(rgb(104, 128, 90), kLand, (y - horizon) / float(image.height() - 1 - horizon));
      image.at(x, y) = c;
    }
  }
  return image;
}

Image landTexture() {
  Image image(128, 128);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const float fields = fractalNoise(x / 16.0f, y / 16.0f, 8, 41, 3);
      const float grain = fractalNoise(x / 4.0f, y / 4.0f, 32, 43, 2);
      Rgba c = fields > 0.55f ? rgb(120, 112, 70) : (fields > 0.42f ? kLand : rgb(62, 92, 56));
      c = shade(c, 0.85f + 0.3f * grain);
      // The top rows meet the horizon band's lowest colour.
      image.at(x, y) = mix(kLand, c, std::min(1.0f, y / 16.0f));
    }
  return image;
}

}  // namespace

SkyContent buildSky() {
  SkyContent sky;
  MeshBuilder mesh(sky.model);
  for (const Band& band : kBands) {
    const int material = mesh.addMaterial(band.name, std::string(band.name) + ".tga");
    addBand(mesh, band, material);
  }
  sky.model.framesPerSecond = 24;
  sky.model.totalFrames = 1;
  sky.textures.push_back({zenithTexture(), "zenith"});
  sky.textures.push_back({cloudTexture(), "clouds"});
  sky.textures.push_back({horizonTexture(), "horizon"});
  sky.textures.push_back({landTexture(), "land"});
  return sky;
}

}  // namespace skid::content
