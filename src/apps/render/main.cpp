// skidplane-render: the saver run headless with a fixed frame time, writing PNG
// frames. The main job where there is no display, and the backbone of the tests.
#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/render/contact_sheet.h"
#include "apps/render/render_options.h"
#include "host/saver_host.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "platform/offscreen/png_file.h"

namespace {

// Until a desktop picture is given, there is no screen to grab.
class NoScreen final : public skid::platform::ScreenSource {
 public:
  bool screenSize(int&, int&) override { return false; }
  bool grab(int, int, std::vector<std::uint8_t>&) override { return false; }
};

std::string framePath(const std::string& folder, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06d.png", frame);
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

int main(int argc, char** argv) {
  skid::RenderOptions options;
  bool helpShown = false;
  if (!skid::parseRenderOptions(argc, argv, options, helpShown)) return helpShown ? 0 : 2;

  std::error_code error;
  std::filesystem::create_directories(options.outDir, error);
  if (error) {
    std::fprintf(stderr, "skidplane-render: cannot make %s: %s\n", options.outDir.c_str(), error.message().c_str());
    return 1;
  }

  NoScreen screen;
  skid::platform::OffscreenSaverWindow window(options.width, options.height, screen);
  skid::SaverHost host(window);
  skid::SaverHost::Options hostOptions;
  hostOptions.seed = options.seed;
  if (!host.create(hostOptions)) return 1;

  skid::ContactSheet sheet;
  int written = 0;
  int frame = 0;
  for (; frame < options.frames; ++frame) {
    if (frame > 0) {
      window.clock().advance(options.frameTime);
      host.frame();
    }
    if (skid::platform::quitPosted()) break;
    if (frame % options.every != 0) continue;
    const auto& context = *window.context();
    if (!skid::platform::writePng(framePath(options.outDir, frame), context.pixels(), context.width(),
                                  context.height())) {
      std::fprintf(stderr, "skidplane-render: cannot write %s\n", framePath(options.outDir, frame).c_str());
      return 1;
    }
    ++written;
    if (!options.contactSheet.empty()) sheet.add(context.pixels(), context.width(), context.height());
  }
  host.destroy();
  if (frame < options.frames) {
    std::fprintf(stderr, "skidplane-render: the saver ended after %d of %d frames\n", frame, options.frames);
    return 1;
  }
  std::printf("Wrote %d frames to %s\n", written, std::filesystem::absolute(options.outDir).string().c_str());
  if (!options.contactSheet.empty()) {
    if (!sheet.write(options.contactSheet)) {
      std::fprintf(stderr, "skidplane-render: cannot write %s\n", options.contactSheet.c_str());
      return 1;
    }
    std::printf("Contact sheet: %s\n", std::filesystem::absolute(options.contactSheet).string().c_str());
  }
  return 0;
}
