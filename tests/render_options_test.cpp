// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/render_options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace skid {
namespace {

struct Parsed {
  bool ok;
  std::string errors;
  RenderOptions options;
};

Parsed parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "skidplane-render");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  Parsed parsed{};
  bool helpShown = false;
  ::testing::internal::CaptureStderr();
  parsed.ok = parseRenderOptions(static_cast<int>(argv.size()), argv.data(), parsed.options, helpShown);
  parsed.errors = ::testing::internal::GetCapturedStderr();
  return parsed;
}

// The first line: what is wrong, before any usage text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(RenderOptions, RefusesWhatWouldBeAQuietChoice) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--video", ""}, "skidplane-render: --video needs a file name"},
      {{"--animation="}, "skidplane-render: --animation needs a file name"},
      {{"--trace", ""}, "skidplane-render: --trace needs a file name"},
      {{"--desktop", ""}, "skidplane-render: --desktop needs a file name"},
      {{"--out", ""}, "skidplane-render: --out needs a folder name"},
      {{"--animation", "a.png"}, "skidplane-render: --animation writes an animated WebP: its file name ends in .webp"},
      {{"--animation", "webp"}, "skidplane-render: --animation writes an animated WebP: its file name ends in .webp"},
      {{"--animation-every", "2"},
       "skidplane-render: --animation-every shapes the animation: it needs --animation FILE"},
      {{"--video", "v.mp4", "--animation-size=64x36"},
       "skidplane-render: --animation-size shapes the animation: it needs --animation FILE"},
      {{"--animation-frames", "0-9"},
       "skidplane-render: --animation-frames shapes the animation: it needs --animation FILE"},
      {{"--video-quality", "high"},
       "skidplane-render: --video-quality is for --video and --animation: it needs one of them"},
      // The option that went wrong is named, not the word after it.
      {{"--sky", "maybe"}, "skidplane-render: --sky takes on or off"},
      {{"--frames", "ten"}, "skidplane-render: bad value for --frames: ten"},
      // Control characters in what is echoed are escaped.
      {{"--size", "1x\x1b[2J"}, "skidplane-render: bad value for --size: 1x\\x1B[2J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const Parsed parsed = parse(c.arguments);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(firstLine(parsed.errors), c.message);
  }
}

TEST(RenderOptions, AcceptsAnimationNamesThatSayWebpOrNameAStream) {
  testing::TempFolder folder;
  const std::string pipe = folder.path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& name :
       {std::string("run.webp"), std::string("RUN.WebP"), std::string("-"), pipe, std::string("/dev/null")}) {
    const Parsed parsed = parse({"--animation", name, "--animation-every", "3"});
    EXPECT_TRUE(parsed.ok) << name << ": " << parsed.errors;
    EXPECT_EQ(parsed.options.animation, name);
  }
  // --sky before another option, or on its own, still switches the sky on.
  const Parsed sky = parse({"--sky", "--video", "v.webm", "--video-quality", "low"});
  ASSERT_TRUE(sky.ok) << sky.errors;
  EXPECT_EQ(sky.options.run.sky, true);
  EXPECT_EQ(parse({"--sky", "off"}).options.run.sky, false);
}

}  // namespace
}  // namespace skid
