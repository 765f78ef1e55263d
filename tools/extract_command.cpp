// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "commands.h"
#include "core/file_identity.h"
#include "core/printed_text.h"
#include "formats/pack_reader.h"
#include "platform/posix/companion_program.h"
#include "output_path.h"
#include "platform/posix/file_identity.h"
#include "platform/posix/file_start.h"
#include "platform/posix/output_folder.h"
#include "platform/posix/replacing_file.h"
#include "platform/posix/write_target.h"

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

// Whether extracting any pack writes a file of this name.
bool isEntryFileName(const std::string& name) {
  if (name == "model.ms3d") return true;
  constexpr std::string_view kStart = "texture";
  if (name.rfind(kStart, 0) != 0) return false;
  const std::size_t dot = name.find('.');
  const std::string digits = name.substr(kStart.size(), dot - kStart.size());
  if (dot == std::string::npos || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const std::string extension = name.substr(dot);
  for (const char* known : {".tga", ".bmp", ".jpg", ".gif", ".png", ".bin"})
    if (extension == known) return true;
  return false;
}

// Every entry's file in the folder, each read once to name it.
bool entryFiles(PackFile& pack, const std::filesystem::path& folder, std::vector<std::string>& files) {
  for (std::size_t i = 0; i < pack.entries().size(); ++i) {
    std::vector<std::uint8_t> bytes;
    if (!pack.readEntry(static_cast<std::int32_t>(i), bytes)) {
      std::cerr << "entry " << i << " cannot be read\n";
      return false;
    }
    files.push_back((folder / entryFileName(i, pack.entries()[i], bytes)).string());
  }
  return true;
}

// Before anything is written: no entry's file may be the pack itself, nor lie
// where a link or anything but a regular file is in the way. 0 when all is clear,
// else the exit status.
int refuseOverlaps(const std::string& pack, const std::vector<std::string>& files) {
  std::vector<NamedFile> outputs;
  for (const std::string& file : files) {
    if (const std::string reason = platform::whatIsInTheWay(file); !reason.empty()) {
      std::cerr << printable(file) << " is in the way: " << reason << "; nothing was written\n";
      return 1;
    }
    outputs.push_back(platform::namedFile("DIR", file));
  }
  if (const std::string problem = sharedFileProblem({platform::namedFile("FILE", pack)}, outputs); !problem.empty()) {
    std::cerr << "skidpack: " << printable(problem) << "\n";
    return 2;
  }
  return 0;
}

// Whether the file at path holds exactly these bytes: extracting again then
// changes nothing, and loses nothing.
bool holdsAlready(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string held;
  return platform::readFileStart(path, bytes.size() + 1, held) && held.size() == bytes.size() &&
         std::equal(held.begin(), held.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The entries' bytes and what stands at their names, before anything is made: a
// file the user made (a model.ms3d worked on for hours) is replaced only with
// --overwrite, and one that cannot be replaced stops the run while nothing is
// written. 0 when all is clear, else the exit status.
int readEntries(PackFile& pack, const std::vector<std::string>& files, bool overwrite,
                std::vector<std::vector<std::uint8_t>>& entries) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::vector<std::uint8_t>& bytes = entries.emplace_back();
    if (!pack.readEntry(static_cast<std::int32_t>(i), bytes)) {
      std::cerr << "entry " << i << " cannot be read\n";
      return 1;
    }
    const platform::WriteTarget target = platform::findNewFileTarget(files[i]);
    if (target.kind == platform::WriteTarget::Kind::Refused) {
      std::cerr << "skidpack: cannot write " << printable(files[i]) << ": " << target.reason
                << "; nothing was written\n";
      return 1;
    }
    if (!target.exists || overwrite || holdsAlready(files[i], bytes)) continue;
    std::cerr << "skidpack: " << printable(files[i]) << " is there already and was not written by this program: give "
              << platform::kOverwriteOption << " to replace it; nothing was written\n";
    return 2;
  }
  return 0;
}

// Every entry is written whole under a temporary name in the folder first, and
// only then are they all renamed into place: a failure on the way leaves every
// file there as it was.
int writeEntries(const platform::OutputFolder& folder, const std::vector<std::string>& files,
                 const std::vector<std::vector<std::uint8_t>>& entries) {
  std::vector<std::unique_ptr<platform::ReplacingFile>> written;
  const auto failed = [&files](std::size_t i, const platform::ReplacingFile& file) {
    std::cerr << "cannot write " << printable(files[i]) << ": " << file.failure() << "; nothing was written\n";
    return 1;
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    platform::ReplacingFile& file = *written.emplace_back(
        std::make_unique<platform::ReplacingFile>(folder, std::filesystem::path(files[i]).filename().string()));
    if (!file.open()) return failed(i, file);
    std::fwrite(entries[i].data(), 1, entries[i].size(), file.stream());
    if (!file.finishWriting()) return failed(i, file);
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!written[i]->moveIntoPlace() || !written[i]->syncFolder()) {
      std::cerr << "cannot write " << printable(files[i]) << ": " << written[i]->failure() << "\n";
      return 1;
    }
  return 0;
}

// The command that builds the pack again from the files.
void describeEntries(PackFile& pack, const std::vector<std::string>& files, std::string& buildCommand) {
  int alpha = -1;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::cout << printable(files[i]) << "\n";
    if (i == 0) {
      buildCommand += " --model " + shellWord(files[i]);
      continue;
    }
    const PackEntry& entry = pack.entries()[i];
    if (static_cast<int>(entry.alphaMode) != alpha) {
      alpha = static_cast<int>(entry.alphaMode);
      buildCommand += " --alpha " + std::to_string(alpha);
    }
    buildCommand += " " + shellWord(files[i]);
  }
}

int extractFrom(PackFile& pack, const std::string& path, const std::filesystem::path& folder, bool overwrite,
                std::string& buildCommand) {
  std::vector<std::string> files;
  if (!entryFiles(pack, folder, files)) return 1;
  if (const int refused = refuseOverlaps(path, files); refused != 0) return refused;
  std::vector<std::vector<std::uint8_t>> entries;
  if (const int refused = readEntries(pack, files, overwrite, entries); refused != 0) return refused;
  if (const std::string problem = platform::foreignFolderProblem(folder.string()); !problem.empty()) {
    std::cerr << "cannot make " << printable(folder.string()) << ": " << problem << "\n";
    return 1;
  }
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  platform::OutputFolder output;
  if (failure || !output.open(folder.string())) {
    std::cerr << "cannot make " << printable(folder.string()) << ": "
              << (failure ? failure.message() : output.failure()) << "\n";
    return 1;
  }
  platform::removeAbandonedTemporariesIn(folder.string(), isEntryFileName, nullptr);
  if (const int status = writeEntries(output, files, entries); status != 0) return status;
  describeEntries(pack, files, buildCommand);
  return 0;
}

// A pack the saver refuses is not taken apart: its table could claim entries
// beyond any bound, its entries be anything. The check is the one skidpack check
// makes, so the two never disagree; it prints its verdict.
bool saverAccepts(const std::string& path) {
  std::string error;
  const int verdict = platform::runCompanion("skidpack-gl", {"check", path}, error);
  if (verdict < 0) {
    std::cerr << "skidpack: cannot start skidpack-gl to check " << printable(path) << ": " << error << "\n";
    return false;
  }
  if (verdict != 0) std::cerr << "skidpack: " << printable(path) << " was not extracted: the saver refuses it\n";
  return verdict == 0;
}

}  // namespace

int extractPack(Arguments arguments) {
  const bool overwrite = takeOverwriteOption(arguments);
  if (arguments.size() != 2) {
    std::cerr << "usage: skidpack extract FILE DIR [--overwrite]\n";
    return 2;
  }
  const std::string& path = arguments[0];
  const std::filesystem::path folder(arguments[1]);
  const PackKind kind = packKindOf(path);
  if (const std::string fault = packFault(path, kind); !fault.empty()) {
    std::cerr << printable(path) << ": " << fault << "\n";
    return 1;
  }
  if (!saverAccepts(path)) return 1;
  std::string command;
  int status = 1;
  switch (kind) {
    case PackKind::Car: {
      CarPackReader reader;
      if (!reader.open(path)) break;
      const CarPackHeader& h = reader.header();
      command = "skidpack build car OUT.car --name " + shellWord(reader.displayName()) + " --scale " +
                std::to_string(h.scalePercent) + " --throttle " + std::to_string(h.maxThrottle) + " --mass " +
                std::to_string(h.mass) + " --steer " + std::to_string(h.maxSteer) + " --steer-rate " +
                std::to_string(h.steerRate) + " --flags " + std::to_string(h.flags);
      status = extractFrom(reader, path, folder, overwrite, command);
      break;
    }
    case PackKind::Sky: {
      SkyPackReader reader;
      if (!reader.open(path)) break;
      command = "skidpack build sky OUT.mrw";
      status = extractFrom(reader, path, folder, overwrite, command);
      break;
    }
    case PackKind::Unknown: break;
  }
  if (command.empty()) {
    std::cerr << printable(path) << ": the pack does not open\n";  // changed since packFault read it
    return 1;
  }
  if (status == 0) std::cout << "to build it again:\n  " << command << "\n";
  return status;
}

}  // namespace skid::tools
