// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane_start_bench: the time from exec to the first buffer swap of
// `skidplane --root`, next to glxgears (in its own small window and over the
// whole screen) and a bare GLX window of ours that clears and swaps once, all on
// an Xvfb display of the benchmark's own, in alternating rounds. Each program is
// seen through the same preloaded library, which reports the return of its first
// glXSwapBuffers.
//
//   skidplane_start_bench [--rounds N] [--size WxH] [--saver PATH] [--glxgears PATH]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bare_window.h"
#include "child_process.h"
#include "platform/x11/first_swap_signal.h"

namespace {

using skid::bench::ChildProcess;

// Times two programs, each from just before its spawn to the byte that signals its first swap, and
// prints every round and a summary. main starts a private Xvfb, makes a settings folder, runs both
// programs once to warm up and then lets timeToFirstSwap run them in turn. A failed start ends the
// rounds early and makes the whole run fail. The bare window is this same executable, started
// again with kBareWindowArgument.
constexpr const char* kBareWindowArgument = "--bare-window";
constexpr int kStartTimeoutMs = 20000;

struct Options {
  int rounds = 10;
  int width = 1920;
  int height = 1080;
  std::string saver = SKID_BINARY_DIR "/bin/skidplane";
  std::string glxgears = "/usr/bin/glxgears";
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr) return false;
    ++i;
    if (name == "--rounds") {
      options.rounds = std::atoi(value);
    } else if (name == "--size") {
      if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2) return false;
    } else if (name == "--saver") {
      options.saver = value;
    } else if (name == "--glxgears") {
      options.glxgears = value;
    } else {
      return false;
    }
  }
  return options.rounds > 0 && options.rounds <= 1000 && options.width > 0 && options.height > 0 &&
         options.width <= 16384 && options.height <= 16384;
}

// Milliseconds from the start of the program to its signal, or a negative
// figure when it did not signal in time.
double timeToFirstSwap(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  std::vector<std::string> extra = environment;
  // Tells the program which descriptor to signal on; the number is valid there because start keeps
  // keepFd open across the spawn.
  extra.push_back(std::string(skid::platform::kFirstSwapFdVariable) + "=" + std::to_string(pipeFds[1]));
  ChildProcess program;
  const auto begin = std::chrono::steady_clock::now();
  const bool started = program.start(arguments, extra, pipeFds[1]);
  // Leaves the child with the only write end, so its early exit shows as a hang-up and not after
  // the full 20 s.
  close(pipeFds[1]);
  char byte = 0;
  const bool signalled =
      started && skid::bench::waitForByte(pipeFds[0], kStartTimeoutMs) && read(pipeFds[0], &byte, 1) == 1;
  // Taken before stop, which may wait a second or so for the program to end.
  const auto end = std::chrono::steady_clock::now();
  program.stop();
  close(pipeFds[0]);
  if (!signalled) return -1;
  return std::chrono::duration<double, std::milli>(end - begin).count();
}

struct Spread {
  double median, lowest, highest;
};

// Sorts its own copy and needs at least one figure. An even count averages the middle two: 4, 1,
// 3, 2 gives (2 + 3) / 2 = 2.5.
Spread spreadOf(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  const std::size_t n = figures.size();
  const double median = n % 2 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2;
  return {median, figures.front(), figures.back()};
}

bool present(const std::string& path, int mode, const char* what) {
  if (access(path.c_str(), mode) == 0) return true;
  std::fprintf(stderr, "skidplane_start_bench: no %s at %s\n", what, path.c_str());
  return false;
}

std::filesystem::path selfPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

// The programs in the order each round starts them. glxgears runs as it comes
// and over the whole screen, as the saver and the bare window do; the saver,
// last, is read against each of the others.
enum Program { BareWindow, Glxgears, GlxgearsFullScreen, Saver, kProgramCount };
constexpr const char* kHeadings[kProgramCount] = {"bare window", "glxgears", "glxgears -fs", "skidplane"};

using Figures = std::array<double, kProgramCount>;

void printHeadings() {
  std::printf("%-7s", "round");
  for (const char* heading : kHeadings) std::printf(" %12s", heading);
  for (int other = 0; other < Saver; ++other) std::printf(" %14s", (std::string("/ ") + kHeadings[other]).c_str());
  std::printf("\n");
}

void printRow(const char* label, const Figures& times, bool withRatios) {
  std::printf("%-7s", label);
  for (const double time : times) std::printf(" %12.1f", time);
  for (int other = 0; withRatios && other < Saver; ++other) std::printf(" %14.2f", times[Saver] / times[other]);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], kBareWindowArgument) == 0) return skid::bench::runBareWindow();
  Options options;
  if (!parse(argc, argv, options)) {
    std::fputs("usage: skidplane_start_bench [--rounds N] [--size WxH] [--saver PATH] [--glxgears PATH]\n", stderr);
    return 2;
  }
  const std::filesystem::path self = selfPath();
  const std::string preload = (self.parent_path() / "libskidplane-first-swap.so").string();
  if (!present(options.saver, X_OK, "saver") || !present(options.glxgears, X_OK, "glxgears (Debian's mesa-utils)") ||
      !present(preload, R_OK, "first-swap library"))
    return 1;
  ChildProcess server;
  const auto display = skid::bench::startXvfb(server, options.width, options.height);
  if (!display) {
    std::fputs("skidplane_start_bench: Xvfb did not start\n", stderr);
    return 1;
  }
  // Default settings of the benchmark's own, never the user's.
  char configFolder[] = "/tmp/skidplane-start-bench.XXXXXX";
  if (mkdtemp(configFolder) == nullptr) return 1;
  const std::vector<std::string> environment = {"DISPLAY=" + *display, std::string("XDG_CONFIG_HOME=") + configFolder,
                                                "SKIDPLANE_MESSAGES=stderr", "LD_PRELOAD=" + preload};
  std::array<std::vector<std::string>, kProgramCount> programs;
  programs[BareWindow] = {self.string(), kBareWindowArgument};
  programs[Glxgears] = {options.glxgears};
  programs[GlxgearsFullScreen] = {options.glxgears, "-fullscreen"};
  programs[Saver] = {options.saver, "--root", "--seed", "1"};

  std::printf("exec to first swap on Xvfb %s at %dx%d, %d rounds (ms), then the saver's ratios\n", display->c_str(),
              options.width, options.height, options.rounds);
  printHeadings();
  std::array<std::vector<double>, kProgramCount> times;
  // One unmeasured start of each warms the file cache and the shader cache.
  bool started = true;
  for (const auto& program : programs) started = started && timeToFirstSwap(program, environment) >= 0;
  for (int round = 1; started && round <= options.rounds; ++round) {
    Figures figures{};
    for (int program = 0; started && program < kProgramCount; ++program) {
      figures[program] = timeToFirstSwap(programs[program], environment);
      started = figures[program] >= 0;
    }
    if (!started) break;
    for (int program = 0; program < kProgramCount; ++program) times[program].push_back(figures[program]);
    printRow(std::to_string(round).c_str(), figures, true);
  }
  std::filesystem::remove_all(configFolder);
  if (!started) {
    std::fputs("skidplane_start_bench: a program did not reach its first swap within 20 s\n", stderr);
    return 1;
  }
  Figures medians{}, lowest{}, highest{};
  for (int program = 0; program < kProgramCount; ++program) {
    const Spread spread = spreadOf(times[program]);
    medians[program] = spread.median;
    lowest[program] = spread.lowest;
    highest[program] = spread.highest;
  }
  printRow("median", medians, true);
  printRow("lowest", lowest, false);
  printRow("highest", highest, false);
  return 0;
}
