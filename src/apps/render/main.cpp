// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-render: the saver run headless with a fixed frame time, writing PNG
// frames. The main job where there is no display, and the backbone of the tests.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/printed_text.h"
#include "core/progress_line.h"
#include "apps/render/contact_sheet.h"
#include "apps/render/output_files.h"
#include "apps/render/render_memory.h"
#include "apps/render/render_options.h"
#include "apps/render/trace_files.h"
#include "sim/car_trace.h"
#include "host/saver_host.h"
#include "platform/seam/messages.h"
#include "platform/offscreen/offscreen_saver_window.h"
#include "platform/offscreen/picture_screen.h"
#include "platform/offscreen/png_file.h"
#include "platform/media/animation_file.h"
#include "platform/media/video_file.h"
#include "platform/posix/available_memory.h"
#include "platform/posix/output_folder.h"
#include "platform/posix/partial_files.h"
#include "platform/posix/terminal.h"
#include "platform/seam/settings_key.h"
#include "settings/settings.h"

namespace {

// The status line on a terminal; every message first takes it away.
std::unique_ptr<skid::ProgressLine> progress;

// File names are anyone's bytes: printed raw, they could work the terminal.
int fail(const std::string& what) {
  if (progress) progress->clear();
  std::fprintf(stderr, "skidplane-render: %s\n", skid::printable(what).c_str());
  return 1;
}

// The same, for the steps that answer true or false.
bool failed(const std::string& what) {
  fail(what);
  return false;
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
  std::unique_ptr<skid::platform::VideoFile> video;
  std::unique_ptr<skid::platform::AnimationFile> animation;
  skid::platform::OutputFolder frames;
  int written = 0;
};

// The video and the animation are made before the first frame, so that a name
// or an encoder they cannot have ends the run before it has cost anything.
bool openMovingPictures(const skid::RenderOptions& options, RunOutputs& outputs) {
  std::string failure;
  if (!options.video.empty()) {
    outputs.video = skid::platform::VideoFile::open(
        {options.video, options.width, options.height, options.frameTime, options.videoQuality}, failure);
    if (!outputs.video) return failed("cannot write " + options.video + ": " + failure);
  }
  if (!options.animation.empty()) {
    const skid::platform::FrameShape frame{options.width, options.height};
    const skid::platform::FrameShape size =
        options.animationWidth > 0 ? skid::platform::FrameShape{options.animationWidth, options.animationHeight}
                                   : frame;
    outputs.animation = skid::platform::AnimationFile::open(
        {options.animation, frame, size, options.frameTime * options.animationEvery, options.videoQuality}, failure);
    if (!outputs.animation) return failed("cannot write " + options.animation + ": " + failure);
  }
  return true;
}

// Every frame goes into the video, from the very pixels the PNG frames hold.
bool encodeFrame(const skid::RenderOptions& options, int frame, const std::uint8_t* pixels, RunOutputs& outputs) {
  if (outputs.video && !outputs.video->add(pixels))
    return failed("cannot write " + options.video + ": " + outputs.video->failure());
  if (outputs.animation && options.animates(frame) && !outputs.animation->add(pixels))
    return failed("cannot write " + options.animation + ": " + outputs.animation->failure());
  return true;
}

// Every write is checked as the run goes, so a full disk ends it at once.
bool traceFailed(skid::TraceFile& trace, const std::string& path) {
  static_cast<void>(trace.finish());  // fails too, and says why the stream failed
  fail("cannot write " + path + ": " + trace.failure());
  return false;
}

bool recordFrame(const skid::RenderOptions& options, int frame, skid::SaverHost& host,
                 const skid::platform::OffscreenContext& context, RunOutputs& outputs) {
  if (const skid::World* world = host.scene()->world.get()) {
    if (outputs.cameraTrace.get()) skid::writeCameraTrace(outputs.cameraTrace.get(), frame, world->camera);
    if (outputs.carTrace.get()) skid::writeCarTrace(outputs.carTrace.get(), frame, *world);
  }
  if (outputs.cameraTrace.get() && !outputs.cameraTrace.good())
    return traceFailed(outputs.cameraTrace, options.cameraTrace);
  if (outputs.carTrace.get() && !outputs.carTrace.good()) return traceFailed(outputs.carTrace, options.carTrace);
  if (!encodeFrame(options, frame, context.pixels().data(), outputs)) return false;
  if (frame % options.every != 0) return true;
  const std::string path = skid::framePath(options.outDir, frame);
  std::string failure;
  // A link planted in the folder, or the folder swapped for one, must not lead a
  // frame elsewhere.
  if (!skid::platform::writePng(outputs.frames, skid::frameName(frame), context.pixels(), context.width(),
                                context.height(), &failure)) {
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
  for (auto [trace, path] :
       {std::pair{&outputs.cameraTrace, &options.cameraTrace}, std::pair{&outputs.carTrace, &options.carTrace}})
    if (trace->get() && !trace->finish()) {
      fail("cannot write " + *path + ": " + trace->failure());
      return false;
    }
  return true;
}

bool finishMovingPictures(const skid::RenderOptions& options, RunOutputs& outputs) {
  if (outputs.video && !outputs.video->finish())
    return failed("cannot write " + options.video + ": " + outputs.video->failure());
  if (outputs.animation && !outputs.animation->finish())
    return failed("cannot write " + options.animation + ": " + outputs.animation->failure());
  return true;
}

int run(const skid::RenderOptions& options) {
  if (const std::string problem = skid::platform::foreignFolderProblem(options.outDir); !problem.empty())
    return fail("cannot make " + options.outDir + ": " + problem);
  std::error_code error;
  std::filesystem::create_directories(options.outDir, error);
  if (error) return fail("cannot make " + options.outDir + ": " + error.message());
  RunOutputs outputs(options);
  if (!outputs.frames.open(options.outDir))
    return fail("cannot write into " + options.outDir + ": " + outputs.frames.failure());
  if (!options.cameraTrace.empty() && !outputs.cameraTrace.get())
    return fail("cannot write " + options.cameraTrace + ": " + outputs.cameraTrace.failure());
  if (!options.carTrace.empty() && !outputs.carTrace.get())
    return fail("cannot write " + options.carTrace + ": " + outputs.carTrace.failure());
  if (!options.contactSheet.empty() && !outputs.sheet.open(options.contactSheet))
    return fail("cannot write " + options.contactSheet + ": " + outputs.sheet.failure());
  if (outputs.cameraTrace.get()) skid::writeCameraTraceHeader(outputs.cameraTrace.get());
  if (outputs.carTrace.get()) skid::writeCarTraceHeader(outputs.carTrace.get());
  if (!openMovingPictures(options, outputs)) return 1;

  std::unique_ptr<skid::platform::PictureScreen> screen =
      options.desktopPicture.empty()
          ? std::make_unique<skid::platform::PictureScreen>(options.width, options.height)
          : std::make_unique<skid::platform::PictureScreen>(options.desktopPicture, options.width, options.height);
  if (!screen->valid()) return fail("cannot read the picture " + options.desktopPicture + ": " + screen->refusal());
  skid::platform::OffscreenSaverWindow window(options.width, options.height, *screen);
  skid::SaverHost host(window);
  skid::SaverHost::Options hostOptions;
  hostOptions.seed = options.seed;
  hostOptions.adjustSettings = [&options](skid::Settings& settings, bool& spansAllMonitors) {
    skid::applyRunSettings(options.run, settings, spansAllMonitors);
  };
  switch (host.create(hostOptions)) {
    case skid::StartResult::Running: break;
    case skid::StartResult::DataUnusable: return fail("the saver ended after 0 frames");
    case skid::StartResult::EndedByInput:
    case skid::StartResult::NoWindow: return 1;
  }

  progress->start(options.frames, "frames");
  for (int frame = 0; frame < options.frames; ++frame) {
    if (frame > 0) {
      window.clock().advance(options.frameTime);
      host.frame();
    }
    if (!recordFrame(options, frame, host, *window.context(), outputs)) return 1;
    progress->update(frame + 1);
  }
  host.destroy();

  if (!finishTraces(options, outputs) || !finishMovingPictures(options, outputs)) return 1;
  progress->clear();
  // Where an output is standard output ("-"), what the run says goes beside it.
  std::FILE* report = stdout;
  for (const std::string* path :
       {&options.contactSheet, &options.cameraTrace, &options.carTrace, &options.video, &options.animation})
    if (*path == "-" || *path == "/dev/stdout") report = stderr;
  std::fprintf(report, "Wrote %d frames to %s\n", outputs.written, skid::printable(options.outDir).c_str());
  if (outputs.video) std::fprintf(report, "Video: %s\n", skid::printable(options.video).c_str());
  if (outputs.animation)
    std::fprintf(report, "Animation: %s (%d frames)\n", skid::printable(options.animation).c_str(),
                 outputs.animation->frames());
  if (!options.contactSheet.empty()) {
    if (!outputs.sheet.finish()) return fail("cannot write " + options.contactSheet + ": " + outputs.sheet.failure());
    std::fprintf(report, "Contact sheet: %s\n", skid::printable(options.contactSheet).c_str());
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
  for (std::string* path : {&options.outDir, &options.contactSheet, &options.cameraTrace, &options.carTrace,
                            &options.video, &options.animation})
    if (!path->empty() && *path != "-") *path = std::filesystem::absolute(*path).string();
  if (!options.settingsFile.empty()) skid::platform::useSettingsFile(options.settingsFile, true);
  if (const skid::OutputsVerdict verdict = skid::checkOutputs(options, skid::findRunInputs(options));
      verdict.status != 0) {
    std::fprintf(stderr, "skidplane-render: %s\n", skid::printable(verdict.problem).c_str());
    return verdict.status;
  }
  if (const std::string problem = skid::renderMemoryProblem(options, skid::platform::availableMemoryBytes());
      !problem.empty()) {
    std::fprintf(stderr, "skidplane-render: %s\n", problem.c_str());
    return 2;
  }
  // An interrupted run leaves no partial file, and what a killed one left goes.
  skid::platform::removePartialFilesOnStopSignals();
  skid::removeAbandonedPartialFiles(options);
  progress = std::make_unique<skid::ProgressLine>(stderr, !options.quiet && skid::platform::isTerminal(stderr));
  const int status = run(options);
  progress.reset();
  return status;
}
