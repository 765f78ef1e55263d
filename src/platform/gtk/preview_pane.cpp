// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/gtk/preview_pane.h"

#include <glib-unix.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace skid::platform {
namespace {

// Frames read at one wake at most, so that a flood never holds up the dialog.
constexpr int kFramesPerWake = 4;

}  // namespace

std::string previewProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  for (const std::filesystem::path& candidate :
       {self.parent_path() / "skidplane-preview", self.parent_path() / SKID_PREVIEW_FROM_BIN}) {
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

PreviewPane::PreviewPane(GtkWidget* image, int width, int height)
    : image_(image),
      picture_(gtk_image_get_pixbuf(GTK_IMAGE(image))),
      width_(width),
      height_(height),
      incoming_(static_cast<std::size_t>(width) * height * 4) {
  if (picture_ != nullptr) g_object_ref(picture_);
}

PreviewPane::~PreviewPane() {
  endChild();
  if (picture_ != nullptr) g_object_unref(picture_);
}

void PreviewPane::start(const std::vector<std::string>& arguments) {
  endChild();
  const std::string program = previewProgram();
  if (program.empty()) {
    std::fprintf(stderr, "skidplane-settings: no skidplane-preview beside the dialog; the pane shows the picture\n");
    return;
  }
  std::vector<std::string> words = {program, "--width", std::to_string(width_), "--height", std::to_string(height_)};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Mesa's software rasteriser draws on the calling thread alone, so a preview
  // never takes more than one core from the desktop it sits on.
  gchar** environment = g_environ_setenv(g_get_environ(), "LP_NUM_THREADS", "0", TRUE);
  GPid child = 0;
  gint stream = -1;
  GError* error = nullptr;
  const gboolean started =
      g_spawn_async_with_pipes(nullptr, argv.data(), environment,
                               static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDIN_FROM_DEV_NULL),
                               nullptr, nullptr, &child, nullptr, &stream, nullptr, &error);
  g_strfreev(environment);
  if (!started) {
    std::fprintf(stderr, "skidplane-settings: cannot start the preview: %s\n", error->message);
    g_error_free(error);
    return;
  }
  child_ = child;
  stream_ = stream;
  filled_ = 0;
  g_unix_set_fd_nonblocking(stream_, TRUE, nullptr);
  watch_ = g_unix_fd_add(stream_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onReadable, this);
}

void PreviewPane::stop() {
  endChild();
  showPicture();
}

gboolean PreviewPane::onReadable(gint, GIOCondition, gpointer self) {
  auto* pane = static_cast<PreviewPane*>(self);
  if (pane->readFrames()) return G_SOURCE_CONTINUE;
  // The saver ended by itself: it could not draw here.
  pane->watch_ = 0;
  pane->endChild();
  pane->showPicture();
  return G_SOURCE_REMOVE;
}

bool PreviewPane::readFrames() {
  bool whole = false;
  for (int frames = 0; frames < kFramesPerWake;) {
    const ssize_t got = ::read(stream_, incoming_.data() + filled_, incoming_.size() - filled_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) break;
    if (got <= 0) return false;
    filled_ += static_cast<std::size_t>(got);
    if (filled_ == incoming_.size()) {
      complete_.swap(incoming_);
      incoming_.resize(complete_.size());
      filled_ = 0;
      whole = true;
      ++frames;
    }
  }
  if (whole) showFrame();
  return true;
}

// OpenGL's rows come bottom first, with an alpha the pane does not show.
void PreviewPane::showFrame() {
  GdkPixbuf* frame = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width_, height_);
  const int stride = gdk_pixbuf_get_rowstride(frame);
  guchar* pixels = gdk_pixbuf_get_pixels(frame);
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* from = complete_.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
    guchar* to = pixels + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < width_; ++x) std::memcpy(to + x * 3, from + x * 4, 3);
  }
  gtk_image_set_from_pixbuf(GTK_IMAGE(image_), frame);
  g_object_unref(frame);
}

void PreviewPane::showPicture() {
  if (picture_ != nullptr) gtk_image_set_from_pixbuf(GTK_IMAGE(image_), picture_);
}

void PreviewPane::endChild() {
  if (watch_ != 0) g_source_remove(watch_);
  watch_ = 0;
  if (stream_ >= 0) ::close(stream_);
  stream_ = -1;
  if (child_ <= 0) return;
  // The saver ends at once on the signal, wherever it is; waiting for it leaves
  // no zombie behind and no second saver beside the next.
  ::kill(child_, SIGTERM);
  while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  child_ = 0;
}

}  // namespace skid::platform
