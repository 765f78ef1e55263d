// The command line of skidplane-render.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace skid {

struct RenderOptions {
  int frames = 1800;
  double frameTime = 1.0 / 30.0;
  std::optional<std::uint32_t> seed;
  int width = 1280;
  int height = 720;
  std::string outDir = "out/render";
  int every = 60;
  std::string contactSheet;
  std::string cameraTrace;
  std::string carTrace;
  std::string settingsFile;  // read in place of the user's settings, never written
  std::string desktopPicture;  // what the screen showed; empty = the test card

  // Values for this run only; the stored settings are never written.
  std::optional<std::int32_t> cars;
  std::optional<std::int32_t> skids;
  std::optional<std::int32_t> carSize;
  std::optional<bool> sky;
  std::optional<bool> tile;
  std::optional<std::int32_t> background;
  std::optional<std::string> backgroundFolder;
  std::optional<std::string> dataFolder;
};

struct Settings;
// Puts the run's values over the loaded settings, with the separator that every
// loaded folder ends with.
void applyRunOverrides(const RenderOptions& options, Settings& settings);

// Parses argv; false after printing what is wrong (or the help) to errors.
// helpShown tells the two apart.
bool parseRenderOptions(int argc, char** argv, RenderOptions& options, bool& helpShown);

}  // namespace skid
