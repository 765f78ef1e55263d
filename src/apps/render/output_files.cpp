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

#include "platform/posix/file_identity.h"
#include "platform/posix/replacing_file.h"
#include "platform/posix/write_target.h"

namespace skid {
namespace {

std::string frameName(int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06d.png", frame);
  return name;
}

// Whether the run writes a frame file of this name.
bool isWrittenFrame(const RenderOptions& options, std::string_view name) {
  constexpr std::string_view kStart = "frame-";
  if (name.substr(0, kStart.size()) != kStart) return false;
  int frame = -1;
  const char* digits = name.data() + kStart.size();
  const auto [end, error] = std::from_chars(digits, name.data() + name.size(), frame);
  return error == std::errc{} && frame >= 0 && frame < options.frames && frame % options.every == 0 &&
         frameName(frame) == name;
}

std::vector<std::pair<const char*, const std::string*>> namedOutputs(const RenderOptions& options) {
  return {{"--contact-sheet", &options.contactSheet},
          {"--camera-trace", &options.cameraTrace},
          {"--trace", &options.carTrace},
          {"--video", &options.video},
          {"--animation", &options.animation}};
}

// The frame files that could be some other file of the run: those already in
// the folder, and those a named output would make.
std::set<std::string> framesToCheck(const RenderOptions& options) {
  std::set<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(options.outDir.c_str()), ::closedir);
  // Bounded by the folder's entries, read once.
  while (const dirent* entry = dir ? ::readdir(dir.get()) : nullptr)
    if (isWrittenFrame(options, entry->d_name)) names.insert(entry->d_name);
  for (const auto& [option, path] : namedOutputs(options)) {
    if (path->empty()) continue;
    const platform::WriteTarget target = platform::findWriteTarget(*path);
    const std::string name = std::filesystem::path(target.path).filename().string();
    if (isWrittenFrame(options, name)) names.insert(name);
  }
  return names;
}

}  // namespace

std::string framePath(const std::string& folder, int frame) {
  return (std::filesystem::path(folder) / frameName(frame)).string();
}

OutputsVerdict checkOutputs(const RenderOptions& options) {
  std::vector<NamedFile> inputs;
  for (const auto& [option, path] :
       {std::pair{"--settings", &options.settingsFile}, std::pair{"--desktop", &options.desktopPicture}})
    if (!path->empty()) inputs.push_back(platform::namedFile(option, *path));
  std::vector<NamedFile> outputs;
  for (const auto& [option, path] : namedOutputs(options))
    if (!path->empty()) outputs.push_back(platform::namedFile(option, *path));
  for (const std::string& name : framesToCheck(options)) {
    const std::string path = (std::filesystem::path(options.outDir) / name).string();
    if (const std::string reason = platform::whatIsInTheWay(path); !reason.empty())
      return {1, "cannot write " + path + ": it is in the way: " + reason + "; nothing was written"};
    outputs.push_back(platform::namedFile("--out", path));
  }
  if (std::string problem = sharedFileProblem(inputs, outputs); !problem.empty()) return {2, std::move(problem)};
  return {};
}

void removeAbandonedPartialFiles(const RenderOptions& options) {
  platform::removeAbandonedTemporariesIn(options.outDir);
  for (const auto& [option, path] : namedOutputs(options))
    if (!path->empty()) platform::removeAbandonedTemporaries(*path);
}

}  // namespace skid
