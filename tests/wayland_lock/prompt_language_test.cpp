// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The lock's prompt speaks the language of the user's locale: its refusal after
// a wrong password, drawn in German, is the catalogue's longer line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/wayland_lock/prompt_painter.h"

namespace skid::platform {
namespace {

// How wide the refusal's ink is: the pixels of its red, far from the panel's grey.
int refusalInkWidth() {
  const PromptPlacement placement = placePrompt({0, 0, 1920, 1080}, 1.0);
  PromptPainter painter;
  if (!painter.prepare("ada", placement) || !painter.paint({"ada", 0, PromptStatus::Refused}, placement)) return -1;
  int left = painter.width();
  int right = -1;
  for (int y = 0; y < painter.height(); ++y)
    for (int x = 0; x < painter.width(); ++x) {
      const std::uint8_t* pixel = painter.pixels() + (static_cast<std::size_t>(y) * painter.width() + x) * 4;
      if (pixel[2] > pixel[0] + 80) {  // Cairo keeps blue, green, red, alpha
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  return right - left;
}

// In a process of its own, since gettext reads the language once it has a
// translation at hand.
int refusalInkWidthIn(const char* language) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("LANGUAGE", language, 1);
    const int width = refusalInkWidth();
    _exit(::write(ends[1], &width, sizeof width) == sizeof width ? 0 : 1);
  }
  ::close(ends[1]);
  int width = -1;
  if (::read(ends[0], &width, sizeof width) != sizeof width) width = -1;
  ::close(ends[0]);
  ::waitpid(child, nullptr, 0);
  return width;
}

TEST(PromptLanguage, TheRefusalIsDrawnInTheLocalesLanguage) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  if (!std::filesystem::exists(self.parent_path().parent_path() / "locale/de/LC_MESSAGES/skidplane.mo"))
    GTEST_SKIP() << "no German catalogue was built beside the tests (msgfmt missing)";
  const int english = refusalInkWidthIn("en");
  const int german = refusalInkWidthIn("de");
  ASSERT_GT(english, 0);
  // "Falsches Passwort. Bitte erneut versuchen." against "Wrong password. Try again."
  EXPECT_GT(german, english * 13 / 10) << "English " << english << " pixels, German " << german;
}

}  // namespace
}  // namespace skid::platform
