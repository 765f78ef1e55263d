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
};

// Parses argv; false after printing what is wrong (or the help) to errors.
// helpShown tells the two apart.
bool parseRenderOptions(int argc, char** argv, RenderOptions& options, bool& helpShown);

}  // namespace skid
