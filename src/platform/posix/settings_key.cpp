// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings key as a text file: $XDG_CONFIG_HOME/Mirthwerk/<product>.conf, the
// same place in the user's folders as Software\Mirthwerk\<product> in the registry.
#include "platform/seam/settings_key.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "formats/settings_document.h"
#include "platform/posix/config_folder.h"
#include "platform/posix/file_stamp.h"
#include "platform/posix/replacing_file.h"
#include "platform/posix/settings_file.h"
#include "platform/posix/write_target.h"
#include "platform/seam/text_files.h"

namespace skid::platform {

struct SettingsKey::State {
  std::string path;
  SettingsDocument document;
  bool writable = false;
  std::string_view product;
  FileStamp read;          // the file the document was read from
  SettingsDocument first;  // the document as first read, before any value was written
  // Every value written that differs from the first reading, in order, to be
  // written again onto the file as someone else left it, should it change before
  // the save is in place. A value written as it was read is no change of ours,
  // and leaves theirs alone.
  std::vector<std::pair<std::string, SettingsValue>> changes;
};

namespace {

// A settings file is a few hundred bytes; anything this big is not one of ours.
constexpr std::int64_t kLargestSettingsFile = 16 << 20;
// How many times a save starts again on a file someone else keeps changing.
constexpr int kSaveAttempts = 5;

struct FileOverride {
  std::string path;
  bool readOnly = false;
};

FileOverride& fileOverride() {
  static FileOverride instance;
  return instance;
}

// The caller's message says only that saving failed; this says why, and whose
// file it is where that is the reason.
bool notSaved(const std::string& path, const std::string& reason) {
  std::fprintf(stderr, "skidplane: could not save %s: %s\n", path.c_str(), reason.c_str());
  return false;
}

bool makeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
      return notSaved(path, "the folder " + folder + " cannot be made (" + std::strerror(errno) + ")");
  }
  return true;
}

// Why a settings file that is there cannot be read, so that saving would lose
// what it holds.
std::string whyUnreadable(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (S_ISFIFO(info.st_mode)) return "it is a pipe (FIFO), not a file";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device, not a file";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  if (info.st_size > kLargestSettingsFile)
    return "it is too large (" + std::to_string(info.st_size) + " bytes) to be a settings file";
  if (::access(path.c_str(), R_OK) != 0) return std::strerror(errno);
  return "it cannot be read";
}

}  // namespace

SettingsKey::SettingsKey() = default;
SettingsKey::~SettingsKey() = default;

bool SettingsKey::openForRead(std::string_view product) {
  close();
  std::string path = settingsFilePath(product);
  std::string text;
  if (path.empty() || !readWholeFile(path, text, kLargestSettingsFile)) return false;
  state_ = std::make_unique<State>();
  state_->path = std::move(path);
  state_->document = SettingsDocument::parse(text);
  return true;
}

namespace {

// The document as the file holds it now, read for writing: false (with the
// reason shown) when a file is there that cannot be read, since writing would
// lose the values it holds.
bool readForWriting(SettingsKey::State& state) {
  std::string text;
  if (readWholeFileStamped(state.path, text, kLargestSettingsFile, state.read)) {
    state.document = SettingsDocument::parse(text);
  } else if (state.read.exists) {
    return notSaved(state.path, whyUnreadable(state.path) + ", so it was left as it is");
  } else {
    state.document = SettingsDocument::withHeader(state.product);
  }
  for (const auto& [name, value] : state.changes) state.document.set(name, value);
  return true;
}

}  // namespace

bool SettingsKey::openForWrite(std::string_view product) {
  close();
  std::string path = settingsFilePath(product);
  if (fileOverride().readOnly) return false;
  if (path.empty()) return notSaved("the settings", "there is no home folder (HOME is not set)");
  if (const std::string problem = foreignFolderProblem(path); !problem.empty()) return notSaved(path, problem);
  if (!makeFolders(path)) return false;
  auto state = std::make_unique<State>();
  state->path = std::move(path);
  state->writable = true;
  state->product = product;
  if (!readForWriting(*state)) return false;
  state->first = state->document;
  state_ = std::move(state);
  return true;
}

std::int32_t SettingsKey::readDword(std::string_view name, std::int32_t fallback) {
  if (!state_) return fallback;
  auto value = state_->document.find(name);
  if (!value || value->kind != SettingsValue::Kind::Number) return fallback;
  return static_cast<std::int32_t>(value->number);
}

std::string SettingsKey::readString(std::string_view name, std::string_view fallback) {
  if (!state_) return std::string(fallback);
  auto value = state_->document.find(name);
  if (!value || value->kind != SettingsValue::Kind::Text || value->bytes.size() + 1 > kSettingsStringLimit) {
    return std::string(fallback);
  }
  return value->bytes.substr(0, value->bytes.find('\0'));
}

std::vector<std::uint8_t> SettingsKey::readMultiString(std::string_view name) {
  if (!state_) return {};
  auto value = state_->document.find(name);
  if (!value || value->kind != SettingsValue::Kind::MultiText) return {};
  return std::vector<std::uint8_t>(value->bytes.begin(), value->bytes.end());
}

namespace {
bool writeValue(SettingsKey::State* state, std::string_view name, const SettingsValue& value) {
  if (state == nullptr || !state->writable) return false;
  state->document.set(name, value);
  if (state->first.find(name) != value) state->changes.emplace_back(name, value);
  return true;
}
}  // namespace

bool SettingsKey::writeDword(std::string_view name, std::int32_t value) {
  return writeValue(state_.get(), name, {SettingsValue::Kind::Number, static_cast<std::uint32_t>(value), {}});
}

bool SettingsKey::writeString(std::string_view name, std::string_view text) {
  return writeValue(state_.get(), name, {SettingsValue::Kind::Text, 0, std::string(text)});
}

bool SettingsKey::writeMultiString(std::string_view name, const std::uint8_t* bytes, std::size_t size) {
  std::string data(reinterpret_cast<const char*>(bytes), size);
  return writeValue(state_.get(), name, {SettingsValue::Kind::MultiText, 0, std::move(data)});
}

// Through a link to the file it names (kept in ~/dotfiles, say), which keeps
// its owner and mode; a read-only settings file is refused, not replaced. A file
// changed by someone else since it was read is read again and the values written
// again onto it, so that neither change is lost.
bool SettingsKey::commit() {
  if (!state_ || !state_->writable) return false;
  // Bounded: a file that keeps changing is given up on after a few rounds.
  for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
    ReplacingFile file(state_->path);
    file.replaceOnlyIfStill(state_->read);
    const std::string text = state_->document.format();
    if (file.open()) {
      std::fwrite(text.data(), 1, text.size(), file.stream());
      if (file.commit()) {
        removeAbandonedTemporaries(state_->path, nullptr);
        return true;
      }
    }
    if (!file.changedMeanwhile()) return notSaved(state_->path, file.failure());
    if (!readForWriting(*state_)) return false;
  }
  return notSaved(state_->path, "someone else changed it " + std::to_string(kSaveAttempts) +
                                    " times while this save was being made, so it keeps their changes and not these");
}

void SettingsKey::close() { state_.reset(); }

std::string settingsFilePath(std::string_view product) {
  if (!fileOverride().path.empty()) return fileOverride().path;
  std::string folder = configFolder();
  if (folder.empty()) return {};
  return folder + "/Mirthwerk/" + std::string(product) + ".conf";
}

void useSettingsFile(const std::string& path, bool readOnly) { fileOverride() = {path, readOnly && !path.empty()}; }

std::string defaultPictureFolder() { return "/usr/share/backgrounds/"; }

// In the build tree the generated content sits in <build>/data beside <build>/bin;
// installed, the program is <prefix>/bin/skidplane and the data <prefix>/share/skidplane.
std::string defaultDataFolder() {
  char exe[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length <= 0) return "/usr/share/skidplane/";
  std::string prefix = folderOf(folderOf(std::string(exe, static_cast<std::size_t>(length))));
  if (prefix.back() != '/') prefix.push_back('/');
  struct stat info {};
  std::string buildTree = prefix + "data/";
  if (::stat(buildTree.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return buildTree;
  return prefix + "share/skidplane/";
}

}  // namespace skid::platform
