// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/output_files.h"

#include <dirent.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/render/trace_files.h"
#include "platform/media/animation_file.h"
#include "platform/media/video_file.h"
#include "platform/offscreen/png_file.h"
#include "platform/posix/file_identity.h"
#include "platform/posix/output_claim.h"
#include "platform/posix/replacing_file.h"
#include "platform/posix/write_target.h"

namespace skid {
namespace {

// The frame a file of this name holds; -1 when no run writes a file so named.
int frameNamed(std::string_view name) {
  constexpr std::string_view kStart = "frame-";
  if (name.substr(0, kStart.size()) != kStart) return -1;
  int frame = -1;
  const char* digits = name.data() + kStart.size();
  const auto [end, error] = std::from_chars(digits, name.data() + name.size(), frame);
  return error == std::errc{} && frame >= 0 && frameName(frame) == name ? frame : -1;
}

bool isFrameName(const std::string& name) { return frameNamed(name) >= 0; }

// Whether the run writes a frame file of this name.
bool isWrittenFrame(const RenderOptions& options, std::string_view name) {
  const int frame = frameNamed(name);
  return frame >= 0 && frame < options.frames && frame % options.every == 0;
}

struct NamedOutput {
  const char* option;
  const std::string* path;
  platform::IsOurs isOurs;
  // Whether a partial file already carries the mark: a video's and an
  // animation's come with their last bytes.
  bool markedFromTheStart;
};

std::vector<NamedOutput> namedOutputs(const RenderOptions& options) {
  return {{"--contact-sheet", &options.contactSheet, platform::isOurPng, true},
          {"--camera-trace", &options.cameraTrace, isOurCameraTrace, true},
          {"--trace", &options.carTrace, isOurCarTrace, true},
          {"--video", &options.video, platform::isOurVideo, false},
          {"--animation", &options.animation, platform::isOurAnimation, false}};
}

// A picture written into the random background's folder would be shown by the
// next run, and frames there would crowd out the user's own pictures.
std::string amongPicturesProblem(const RunInputs& inputs, const std::vector<NamedFile>& outputs,
                                 const RenderOptions& options) {
  if (!inputs.pictureFolder || !inputs.pictureFolder->identity) return {};
  const FileIdentity& pictures = *inputs.pictureFolder->identity;
  const auto inPictures = [&pictures](const std::string& folder) {
    const std::optional<FileIdentity> identity = platform::fileIdentity(folder);
    return identity && *identity == pictures;
  };
  const std::string why = " is in " + inputs.pictureFolder->option + " " + inputs.pictureFolder->path +
                          ", which the run takes its random picture from: a picture written there becomes one the "
                          "next run shows, so nothing was written";
  if (inPictures(options.outDir)) return "--out " + options.outDir + why;
  for (const NamedFile& output : outputs) {
    if (!hasPictureName(output.path)) continue;
    const platform::WriteTarget target = platform::findWriteTarget(output.path);
    if (target.kind == platform::WriteTarget::Kind::Replace && inPictures(platform::folderOf(target.path)))
      return output.option + " " + output.path + why;
  }
  return {};
}

// The frame files that could be some other file of the run: those already in
// the folder, and those a named output would make.
std::set<std::string> framesToCheck(const RenderOptions& options) {
  std::set<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(options.outDir.c_str()), ::closedir);
  // Bounded by the folder's entries, read once.
  while (const dirent* entry = dir ? ::readdir(dir.get()) : nullptr)
    if (isWrittenFrame(options, entry->d_name)) names.insert(entry->d_name);
  for (const auto& [option, path, isOurs, markedFromTheStart] : namedOutputs(options)) {
    if (path->empty()) continue;
    const platform::WriteTarget target = platform::findWriteTarget(*path);
    const std::string name = std::filesystem::path(target.path).filename().string();
    if (isWrittenFrame(options, name)) names.insert(name);
  }
  return names;
}

}  // namespace

std::string frameName(int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06d.png", frame);
  return name;
}

std::string framePath(const std::string& folder, int frame) {
  return (std::filesystem::path(folder) / frameName(frame)).string();
}

OutputsVerdict checkOutputs(const RenderOptions& options, const RunInputs& inputs) {
  std::vector<NamedFile> outputs;
  std::vector<std::string> claims;  // what is at an output's name and is not ours
  for (const auto& [option, path, isOurs, markedFromTheStart] : namedOutputs(options)) {
    if (path->empty()) continue;
    outputs.push_back(platform::namedFile(option, *path));
    claims.push_back(platform::unclaimedFileProblem(option, *path, isOurs, options.overwrite));
  }
  for (const std::string& name : framesToCheck(options)) {
    const std::string path = (std::filesystem::path(options.outDir) / name).string();
    if (const std::string reason = platform::whatIsInTheWay(path); !reason.empty())
      return {1, "cannot write " + path + ": it is in the way: " + reason + "; nothing was written"};
    outputs.push_back(platform::namedFile("--out", path));
    claims.push_back(platform::unclaimedFileProblem("", path, platform::isOurPng, options.overwrite));
  }
  // An input is never written, whatever the user asks; then the files of others.
  if (std::string problem = sharedFileProblem(inputs.files, outputs); !problem.empty()) return {2, std::move(problem)};
  if (std::string problem = amongPicturesProblem(inputs, outputs, options); !problem.empty())
    return {2, std::move(problem)};
  for (std::string& claim : claims)
    if (!claim.empty()) return {2, std::move(claim)};
  return {};
}

void removeAbandonedPartialFiles(const RenderOptions& options) {
  platform::removeAbandonedTemporariesIn(options.outDir, isFrameName, platform::isOurPng);
  for (const auto& [option, path, isOurs, markedFromTheStart] : namedOutputs(options))
    if (!path->empty()) platform::removeAbandonedTemporaries(*path, markedFromTheStart ? isOurs : nullptr);
}

}  // namespace skid
