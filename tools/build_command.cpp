// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "commands.h"
#include "core/printed_text.h"
#include "core/progress_line.h"
#include "formats/pack_writer.h"
#include "formats/regular_file.h"
#include "output_path.h"
#include "platform/posix/companion_program.h"
#include "platform/posix/file_identity.h"
#include "platform/posix/file_start.h"
#include "platform/posix/output_claim.h"
#include "platform/posix/replacing_file.h"
#include "platform/posix/terminal.h"

namespace skid::tools {

namespace {

constexpr const char* kBuildUsage =
    "usage:\n"
    "  skidpack build car OUT.car --model MODEL.ms3d --name NAME [driving] [--alpha N] IMAGE...\n"
    "  skidpack build sky OUT.mrw --model MODEL.ms3d [--alpha N] IMAGE...\n"
    "driving (car packs): --scale PERCENT (100)  --throttle N (100)  --mass N (1500)\n"
    "                     --steer N (thousandths of a radian, at most 255; 250)  --steer-rate N (5)\n"
    "                     --flags N (4: the body does not lean, 8: it leans a little; 0)\n"
    "IMAGE: .tga files become TGA entries, any other picture (BMP, JPEG, GIF, PNG) a picture entry.\n"
    "--alpha N applies to the images after it: 0 opaque, 1 colour key (the first pixel's colour),\n"
    "          2 alpha from brightness. Texture sizes should be powers of two.\n"
    "The car's textures are its paint jobs; the sky's material i uses image i + 1.\n"
    "OUT must not be one of the inputs; - writes the pack to standard output, unchecked.\n"
    "A file at OUT is replaced only when it is a pack skidpack wrote, or with --overwrite;\n"
    "it stays as it was unless the new pack is whole and the saver accepts it.\n"
    "--quiet: no progress line on a terminal while the files are read.\n";

// The file's bytes; nothing, with the reason in failure, when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::string& failure) {
  if (!isRegularFile(path)) {
    failure = "not a regular file";
    return std::nullopt;
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> bytes;
  if (file) bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (!file || file.bad()) {
    failure = std::strerror(errno != 0 ? errno : EIO);
    return std::nullopt;
  }
  return bytes;
}

bool endsWithTga(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".tga";
}

template <typename Number>
bool parseNumber(const std::string& text, Number& out, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = static_cast<Number>(value);
  return true;
}

// Every option but --quiet takes a value; the driving ones make sense for cars alone.
bool buildOptionTakesValue(const std::string& option, bool car) {
  for (const char* name : {"--model", "--alpha"})
    if (option == name) return true;
  for (const char* name : {"--name", "--scale", "--throttle", "--mass", "--steer", "--steer-rate", "--flags"})
    if (option == name) return car;
  return false;
}

struct BuildRequest {
  bool car = true;
  std::string output;
  std::string model;
  CarPackInfo info;
  std::vector<std::pair<std::string, std::uint32_t>> images;  // path, alpha mode
  bool quiet = false;
};

// Fills request from the arguments; false (with the reason on standard error)
// for a command line that makes no pack.
bool parseRequest(const Arguments& arguments, BuildRequest& request) {
  if (arguments.size() < 2 || (arguments[0] != "car" && arguments[0] != "sky")) return false;
  request.car = arguments[0] == "car";
  request.output = arguments[1];
  std::uint32_t alpha = 0;
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a.rfind("--", 0) != 0) {
      request.images.emplace_back(a, alpha);
      continue;
    }
    if (a == "--quiet") {
      request.quiet = true;
      continue;
    }
    if (!buildOptionTakesValue(a, request.car)) {
      std::cerr << "unknown option " << a << "\n";
      return false;
    }
    if (i + 1 >= arguments.size()) {
      std::cerr << a << " needs a value\n";
      return false;
    }
    const std::string& value = arguments[++i];
    bool ok = true;
    if (a == "--model")
      request.model = value;
    else if (a == "--name")
      request.info.name = value;
    else if (a == "--alpha")
      ok = parseNumber(value, alpha, 0, 2);
    else if (a == "--scale")
      ok = parseNumber(value, request.info.scalePercent, 1, 100000);
    else if (a == "--throttle")
      ok = parseNumber(value, request.info.maxThrottle, 2, 100000);
    else if (a == "--mass")
      ok = parseNumber(value, request.info.mass, 1, 1000000);
    else if (a == "--steer")
      ok = parseNumber(value, request.info.maxSteer, 0, 255);
    else if (a == "--steer-rate")
      ok = parseNumber(value, request.info.steerRate, 0, 255);
    else  // --flags
      ok = parseNumber(value, request.info.flags, 0, 0xffffffffLL);
    if (!ok) {
      std::cerr << "bad value for " << a << ": " << value << "\n";
      return false;
    }
  }
  if (request.model.empty()) {
    std::cerr << "--model is missing\n";
    return false;
  }
  return true;
}

// Whether the file at path is a pack this program wrote.
bool isPackFile(const std::string& path) {
  std::string start;
  return platform::readFileStart(path, kCarPackHeaderSize, start) && isPackWeWrote(start);
}

// Standard output cannot be read back to check; the pack goes out as built.
int writeToStandardOutput(const std::vector<std::uint8_t>& pack) {
  std::string failure;
  if (platform::replaceFileWith("-", std::string(pack.begin(), pack.end()), failure)) return 0;
  std::cerr << "skidpack: cannot write to standard output: " << failure << "\n";
  return 1;
}

// A pack the saver cannot load is no use to anyone, and must not take the place
// of one it can: the new pack is checked under its temporary name, and only a
// pack the saver accepts is renamed over what was there.
int writeCheckedPack(const std::string& output, const std::vector<std::uint8_t>& pack) {
  if (output == "-") return writeToStandardOutput(pack);
  platform::ReplacingFile file(output);
  const auto failed = [&output, &file]() {
    std::cerr << "skidpack: cannot write " << printable(output) << ": " << file.failure() << "\n";
    return 1;
  };
  if (!file.open()) return failed();
  std::fwrite(pack.data(), 1, pack.size(), file.stream());
  if (!file.finishWriting()) return failed();
  // A pipe or a device given as OUT is written as it goes, with nothing to keep.
  const std::string written = file.writtenPath();
  std::string runError;
  const int verdict = platform::runCompanion("skidpack-gl", {"check", "--as", output, written}, runError);
  if (verdict < 0) {
    std::cerr << "skidpack: cannot start skidpack-gl to check " << printable(output) << ": " << runError << "\n";
    return 1;
  }
  if (verdict != 0) {
    std::cerr << "skidpack: the saver would refuse the new pack, so nothing was written to " << printable(output)
              << "\n";
    return verdict;
  }
  if (!file.moveIntoPlace() || !file.syncFolder()) return failed();
  return 0;
}

}  // namespace

int buildPack(Arguments arguments) {
  BuildRequest request;
  const bool overwrite = takeOverwriteOption(arguments);
  if (!parseRequest(arguments, request)) {
    std::cerr << kBuildUsage;
    return 2;
  }
  std::vector<std::string> inputs{request.model};
  std::vector<NamedFile> named{platform::namedFile("--model", request.model)};
  for (const auto& image : request.images) {
    inputs.push_back(image.first);
    named.push_back(platform::namedFile("picture", image.first));
  }
  for (const std::string& problem : {outputProblem(platform::namedFile("OUT", request.output), named),
                                     platform::unclaimedFileProblem("OUT", request.output, isPackFile, overwrite)})
    if (!problem.empty()) {
      std::cerr << "skidpack: " << printable(problem) << "\n";
      return 2;
    }
  std::vector<PackItem> items;
  ProgressLine progress(stderr, !request.quiet && platform::isTerminal(stderr));
  progress.start(static_cast<int>(inputs.size()), "files");
  for (const std::string& path : inputs) {
    std::string failure;
    std::optional<std::vector<std::uint8_t>> bytes = readFile(path, failure);
    if (!bytes) {
      progress.clear();
      std::cerr << "skidpack: cannot read " << path << ": " << failure << "\n";
      return 1;
    }
    progress.update(static_cast<int>(items.size()) + 1);
    PackItem item{std::move(*bytes), kModelEntry, 0};
    if (!items.empty()) {
      item.kind = endsWithTga(path) ? TgaImage : PictureFile;
      item.alphaMode = request.images[items.size() - 1].second;
    }
    items.push_back(std::move(item));
  }
  progress.clear();
  const std::string problem = request.car ? carPackProblem(request.info, items) : skyPackProblem(items);
  if (!problem.empty()) {
    std::cerr << "skidpack: " << problem << "\n";
    return 1;
  }
  const std::vector<std::uint8_t> pack = request.car ? buildCarPack(request.info, items) : buildSkyPack(items);
  platform::removeAbandonedTemporaries(request.output, isPackFile);
  return writeCheckedPack(request.output, pack);
}

}  // namespace skid::tools
