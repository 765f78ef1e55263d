// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "commands.h"
#include "core/printed_text.h"
#include "formats/pack_reader.h"
#include "platform/posix/replacing_file.h"

namespace skid::tools {

namespace {

// A picture entry's usual extension, from its first bytes.
std::string pictureExtension(const std::vector<std::uint8_t>& bytes) {
  const auto startsWith = [&](const char* magic, std::size_t n) {
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
  };
  if (startsWith("BM", 2)) return ".bmp";
  if (startsWith("\xFF\xD8", 2)) return ".jpg";
  if (startsWith("GIF8", 4)) return ".gif";
  if (startsWith("\x89PNG", 4)) return ".png";
  return ".bin";
}

// The file name an entry is written to; the names are ours, never the pack's.
std::string entryFileName(std::size_t index, const PackEntry& entry, const std::vector<std::uint8_t>& bytes) {
  if (index == 0) return "model.ms3d";
  const std::string stem = "texture" + std::to_string(index);
  if (entry.kind == TgaImage) return stem + ".tga";
  if (entry.kind == PictureFile) return stem + pictureExtension(bytes);
  return stem + ".bin";
}

// The entry's file in the folder, written under a temporary name and renamed into
// place: the rename replaces a link of that name instead of writing where it
// points. Anything but a regular file already there is left alone.
bool writeEntryFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    std::cerr << file.string() << " is in the way: it is not a regular file\n";
    return false;
  }
  std::string failure;
  if (!platform::replaceFileWith(file.string(), std::string(bytes.begin(), bytes.end()), failure)) {
    std::cerr << "cannot write " << file.string() << ": " << failure << "\n";
    return false;
  }
  return true;
}

int extractEntries(PackFile& pack, const std::filesystem::path& folder, std::string& buildCommand) {
  int alpha = -1;
  for (std::size_t i = 0; i < pack.entries().size(); ++i) {
    std::vector<std::uint8_t> bytes;
    if (!pack.readEntry(static_cast<std::int32_t>(i), bytes)) {
      std::cerr << "entry " << i << " cannot be read\n";
      return 1;
    }
    const PackEntry& entry = pack.entries()[i];
    const std::filesystem::path file = folder / entryFileName(i, entry, bytes);
    if (!writeEntryFile(file, bytes)) return 1;
    std::cout << printable(file.string()) << "\n";
    if (i == 0) {
      buildCommand += " --model " + shellWord(file.string());
      continue;
    }
    if (static_cast<int>(entry.alphaMode) != alpha) {
      alpha = static_cast<int>(entry.alphaMode);
      buildCommand += " --alpha " + std::to_string(alpha);
    }
    buildCommand += " " + shellWord(file.string());
  }
  return 0;
}

}  // namespace

int extractPack(const Arguments& arguments) {
  if (arguments.size() != 2) {
    std::cerr << "usage: skidpack extract FILE DIR\n";
    return 2;
  }
  const std::string& path = arguments[0];
  const std::filesystem::path folder(arguments[1]);
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    std::cerr << "cannot make " << folder.string() << ": " << failure.message() << "\n";
    return 1;
  }
  std::string command;
  int status = 1;
  switch (packKindOf(path)) {
    case PackKind::Car: {
      CarPackReader reader;
      if (!reader.open(path)) break;
      const CarPackHeader& h = reader.header();
      command = "skidpack build car OUT.car --name " + shellWord(reader.displayName()) + " --scale " +
                std::to_string(h.scalePercent) + " --throttle " + std::to_string(h.maxThrottle) + " --mass " +
                std::to_string(h.mass) + " --steer " + std::to_string(h.maxSteer) + " --steer-rate " +
                std::to_string(h.steerRate) + " --flags " + std::to_string(h.flags);
      status = extractEntries(reader, folder, command);
      break;
    }
    case PackKind::Sky: {
      SkyPackReader reader;
      if (!reader.open(path)) break;
      command = "skidpack build sky OUT.mrw";
      status = extractEntries(reader, folder, command);
      break;
    }
    case PackKind::Unknown: std::cerr << path << ": " << notAPackReason(path) << "\n"; return 1;
  }
  if (command.empty()) {
    std::cerr << path << ": the pack does not open (damaged, truncated or extended)\n";
    return 1;
  }
  if (status == 0) std::cout << "to build it again:\n  " << command << "\n";
  return status;
}

}  // namespace skid::tools
