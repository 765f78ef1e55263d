// skidplane-render: the saver run headless with a fixed frame time, writing PNG
// frames. The main job where there is no display, and the backbone of the tests.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/process_state.h"
#include "apps/render/contact_sheet.h"
#include "apps/render/render_options.h"
#include "apps/render/trace_files.h"
#include "sim/car_trace.h"
#include "host/saver_host.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "platform/offscreen/picture_screen.h"
#include "platform/offscreen/png_file.h"
#include "platform/settings_key.h"
#include "settings/settings.h"

namespace {

std::string framePath(const std::string& folder, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06d.png", frame);
  return (std::filesystem::path(folder) / name).string();
}

int fail(const std::string& what) {
  std::fprintf(stderr, "skidplane-render: %s\n", what.c_str());
  return 1;
}

// What a run leaves behind besides the frames it shows.
struct RunOutputs {
  explicit RunOutputs(const skid::RenderOptions& options)
      : sheet(options.frames / options.every + (options.frames % options.every != 0), options.width, options.height),
        cameraTrace(options.cameraTrace),
        carTrace(options.carTrace) {}
  skid::ContactSheet sheet;
  skid::TraceFile cameraTrace;
  skid::TraceFile carTrace;
  int written = 0;
};

// Every write is checked as the run goes, so a full disk ends it at once.
bool traceFailed(skid::TraceFile& trace, const std::string& path) {
  trace.finish();  // says why the stream failed
  fail("cannot write " + path + ": " + trace.failure());
  return false;
}

bool recordFrame(const skid::RenderOptions& options, int frame, skid::SaverHost& host,
                 const skid::platform::OffscreenContext& context, RunOutputs& outputs) {
  if (const skid::World* world = host.scene()->world.get()) {
    if (outputs.cameraTrace.get()) skid::writeCameraTrace(outputs.cameraTrace.get(), frame, world->camera);
    if (outputs.carTrace.get()) skid::writeCarTrace(outputs.carTrace.get(), frame, *world);
  }
  if (outputs.cameraTrace.get() && !outputs.cameraTrace.good()) return traceFailed(outputs.cameraTrace, options.cameraTrace);
  if (outputs.carTrace.get() && !outputs.carTrace.good()) return traceFailed(outputs.carTrace, options.carTrace);
  if (frame % options.every != 0) return true;
  const std::string path = framePath(options.outDir, frame);
  std::string failure;
  if (!skid::platform::writePng(path, context.pixels(), context.width(), context.height(), &failure)) {
    fail("cannot write " + path + ": " + failure);
    return false;
  }
  ++outputs.written;
  if (!options.contactSheet.empty() && !outputs.sheet.add(context.pixels(), context.width(), context.height())) {
    fail("cannot write " + options.contactSheet + ": " + outputs.sheet.failure());
    return false;
  }
  return true;
}

// The traces appear under their names only now, complete.
bool finishTraces(const skid::RenderOptions& options, RunOutputs& outputs) {
  for (auto [trace, path] : {std::pair{&outputs.cameraTrace, &options.cameraTrace}, std::pair{&outputs.carTrace, &options.carTrace}})
    if (trace->get() && !trace->finish()) {
      fail("cannot write " + *path + ": " + trace->failure());
      return false;
    }
  return true;
}

int run(const skid::RenderOptions& options) {
  std::error_code error;
  std::filesystem::create_directories(options.outDir, error);
  if (error) return fail("cannot make " + options.outDir + ": " + error.message());
  RunOutputs outputs(options);
  if (!options.cameraTrace.empty() && !outputs.cameraTrace.get())
    return fail("cannot write " + options.cameraTrace + ": " + outputs.cameraTrace.failure());
  if (!options.carTrace.empty() && !outputs.carTrace.get())
    return fail("cannot write " + options.carTrace + ": " + outputs.carTrace.failure());
  if (!options.contactSheet.empty() && !outputs.sheet.open(options.contactSheet))
    return fail("cannot write " + options.contactSheet + ": " + outputs.sheet.failure());
  if (outputs.cameraTrace.get()) skid::writeCameraTraceHeader(outputs.cameraTrace.get());
  if (outputs.carTrace.get()) skid::writeCarTraceHeader(outputs.carTrace.get());
  if (!options.settingsFile.empty()) skid::platform::useSettingsFile(options.settingsFile, true);

  std::unique_ptr<skid::platform::PictureScreen> screen =
      options.desktopPicture.empty()
          ? std::make_unique<skid::platform::PictureScreen>(options.width, options.height)
          : std::make_unique<skid::platform::PictureScreen>(options.desktopPicture, options.width, options.height);
  if (!screen->valid()) return fail("cannot read the picture " + options.desktopPicture);
  skid::platform::OffscreenSaverWindow window(options.width, options.height, *screen);
  skid::SaverHost host(window);
  skid::SaverHost::Options hostOptions;
  hostOptions.seed = options.seed;
  hostOptions.adjustSettings = [&options](skid::Settings& settings, bool& spansAllMonitors) {
    skid::applyRunSettings(options.run, settings, spansAllMonitors);
  };
  if (!host.create(hostOptions)) return 1;

  int frame = 0;
  for (; frame < options.frames; ++frame) {
    if (frame > 0) {
      window.clock().advance(options.frameTime);
      host.frame();
    }
    if (skid::processState().quit.posted()) break;
    if (!recordFrame(options, frame, host, *window.context(), outputs)) return 1;
  }
  host.destroy();
  if (frame < options.frames) return fail("the saver ended after " + std::to_string(frame) + " frames");

  if (!finishTraces(options, outputs)) return 1;
  // Where an output is standard output ("-"), what the run says goes beside it.
  std::FILE* report = stdout;
  for (const std::string* path : {&options.contactSheet, &options.cameraTrace, &options.carTrace})
    if (*path == "-" || *path == "/dev/stdout") report = stderr;
  std::fprintf(report, "Wrote %d frames to %s\n", outputs.written, options.outDir.c_str());
  if (!options.contactSheet.empty()) {
    if (!outputs.sheet.finish()) return fail("cannot write " + options.contactSheet + ": " + outputs.sheet.failure());
    std::fprintf(report, "Contact sheet: %s\n", options.contactSheet.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  skid::RenderOptions options;
  bool helpShown = false;
  if (!skid::parseRenderOptions(argc, argv, options, helpShown)) return helpShown ? 0 : 2;
  // Loading the settings may change the current directory (random pictures are
  // opened from there), so every output path is fixed before the saver starts.
  for (std::string* path : {&options.outDir, &options.contactSheet, &options.cameraTrace, &options.carTrace})
    if (!path->empty() && *path != "-") *path = std::filesystem::absolute(*path).string();
  return run(options);
}
