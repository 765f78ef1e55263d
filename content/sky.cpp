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
};

const Band kBands[] = {
    {"zenith", {90, 80, 70, 60, 50, 40, 30}, 1},
    {"clouds", {30, 24, 18, 13, 8, 4}, 3},
    {"horizon", {4, 2, 0, -2, -4}, 2},
    {"land", {-4, -12, -30, -55, -90}, 4},
};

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
    const float v0 = (top - lat0) / (top - bottom), v1 = (top - lat1) / (top - bottom);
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
  Image image(128, 128);
  for (int y = 0; y < image.height(); ++y) image.fillRect(0, y, image.width(), y + 1, gradient(kZenith, kHighSky, y / 127.0f));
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
      const float cover = std::clamp((n - 0.52f) * 4.0f, 0.0f, 1.0f) * (1.0f - 0.5f * t);
      const float light = fractalNoise(x / 32.0f, y / 16.0f, 16, 23, 3);
      const Rgba cloud = mix(rgb(200, 204, 214), rgb(252, 252, 255), light);
      image.at(x, y) = mix(sky, cloud, cover);
    }
  }
  return image;
}

// Two ranges of hills, the far one paler, on a hazy horizon at half height.
Image horizonTexture() {
  Image image(512, 64);
  const int horizon = 32;
  for (int x = 0; x < image.width(); ++x) {
    const float far = horizon - 6 - 16 * fractalNoise(x / 48.0f, 0.5f, 11, 5, 4);
    const float near = horizon - 2 - 10 * fractalNoise(x / 32.0f, 3.5f, 16, 9, 4);
    for (int y = 0; y < image.height(); ++y) {
      Rgba c = gradient(kLowSky, kHaze, std::clamp(y / float(horizon), 0.0f, 1.0f));
      if (y >= far) c = mix(rgb(120, 146, 170), rgb(140, 160, 176), (y - far) / 20.0f);
      if (y >= near) c = mix(rgb(70, 104, 78), rgb(96, 122, 86), (y - near) / 12.0f);
      if (y >= horizon) c = mix(rgb(104, 128, 90), kLand, (y - horizon) / 31.0f);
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
