// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/kwin_screenshot.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <glib-unix.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/screenshot_reply.h"
#include "platform/posix/session_bus.h"
#include "platform/posix/stop_signals.h"

namespace skid::platform {
namespace {

// How often the wait looks at the clock, the stop signals and the input at the latest.
constexpr unsigned kWakeMs = 50;
// Cancelled calls report back at once; this only bounds a wait that cannot end.
constexpr int kCancelTimeoutMs = 1000;
constexpr std::size_t kReadChunk = 256 * 1024;

std::string messageOf(const GError* error) { return error != nullptr ? error->message : "no reason given"; }

std::optional<std::string> stringEntry(GVariant* dictionary, const char* key) {
  GVariant* value = g_variant_lookup_value(dictionary, key, G_VARIANT_TYPE_STRING);
  if (value == nullptr) return std::nullopt;
  std::string text = g_variant_get_string(value, nullptr);
  g_variant_unref(value);
  return text;
}
std::optional<std::uint32_t> numberEntry(GVariant* dictionary, const char* key) {
  GVariant* value = g_variant_lookup_value(dictionary, key, G_VARIANT_TYPE_UINT32);
  if (value == nullptr) return std::nullopt;
  const std::uint32_t number = g_variant_get_uint32(value);
  g_variant_unref(value);
  return number;
}

// One screenshot on the way: the call, its answer and the pipe's bytes. Every
// callback runs on this thread, from the private main context the wait turns.
class Shot {
 public:
  Shot(const std::function<bool()>& interrupted, std::chrono::milliseconds timeLimit)
      : interrupted_(interrupted),
        deadline_(std::chrono::steady_clock::now() + timeLimit),
        context_(g_main_context_new()),
        cancellable_(g_cancellable_new()) {
    g_main_context_push_thread_default(context_);
    GSource* wake = g_timeout_source_new(kWakeMs);
    g_source_set_callback(
        wake, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
    g_source_attach(wake, context_);
    g_source_unref(wake);
  }
  ~Shot() {
    g_cancellable_cancel(cancellable_);
    waitFor([this] { return pending_ == 0; }, kCancelTimeoutMs, false);
    if (pipeSource_ != nullptr) {
      g_source_destroy(pipeSource_);
      g_source_unref(pipeSource_);
    }
    if (pipe_ >= 0) close(pipe_);
    if (bus_ != nullptr) {
      g_dbus_connection_close_sync(bus_, nullptr, nullptr);
      g_object_unref(bus_);
    }
    g_object_unref(cancellable_);
    g_main_context_pop_thread_default(context_);
    // Calls that never reported back keep what they hold; they can no longer
    // reach this object, since nothing turns the context again.
    if (pending_ == 0) g_main_context_unref(context_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  bool connect(const std::string& address) {
    ++pending_;
    g_dbus_connection_new_for_address(address.c_str(),
                                      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                      nullptr, cancellable_, connected, this);
    if (!waitFor([this] { return bus_ != nullptr || failed_; }, remainingMs()))
      return failWith("the session bus did not answer in time");
    return bus_ != nullptr;
  }

  // Asks for the output's area at its own pixels, the pixels into a pipe of ours.
  bool capture(const WaylandOutput& output) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return failWith(std::string("no pipe: ") + std::strerror(errno));
    pipe_ = ends[0];
    fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
    GUnixFDList* handed = g_unix_fd_list_new();
    const int index = g_unix_fd_list_append(handed, ends[1], nullptr);
    close(ends[1]);  // the list holds a copy; KWin's copy is then the only writer
    if (index < 0) {
      g_object_unref(handed);
      return failWith("the pipe could not be handed over");
    }
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "native-resolution", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&options, "{sv}", "include-cursor", g_variant_new_boolean(FALSE));
    ++pending_;
    g_dbus_connection_call_with_unix_fd_list(
        bus_, "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureArea",
        g_variant_new("(iiuua{sv}h)", output.x, output.y, static_cast<guint32>(output.width),
                      static_cast<guint32>(output.height), &options, index),
        G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NO_AUTO_START, remainingMs(), handed, cancellable_, answered,
        this);
    g_object_unref(handed);
    pipeSource_ = g_unix_fd_source_new(pipe_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR));
    g_source_set_callback(pipeSource_, G_SOURCE_FUNC(readable), this, nullptr);
    g_source_attach(pipeSource_, context_);
    if (!waitFor([this] { return complete(); }, remainingMs())) {
      if (failure_.empty())
        failWith(replied_ ? "the pipe brought " + std::to_string(bytes_.size()) + " of " + std::to_string(expected_) +
                                " bytes in time"
                          : std::string("no answer in time"));
      return false;
    }
    return !failed_;
  }

  std::optional<ScreenPixels> pixels() {
    std::optional<ScreenPixels> pixels = screenshotPixels(reply_, bytes_);
    if (!pixels)
      failWith("the pipe's " + std::to_string(bytes_.size()) + " bytes do not make the picture the answer describes");
    return pixels;
  }

  // Why the shot failed, empty while it has not.
  const std::string& failure() const { return failure_; }

 private:
  int remainingMs() const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
  }

  // The first failure is the one that counts: what follows it only tidies up.
  bool failWith(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
    failed_ = true;
    return false;
  }

  // Turns the context until done holds; false when the time passed, a stop
  // signal came or the wait was interrupted first.
  template <typename Done>
  bool waitFor(Done done, int timeoutMs, bool interruptible = true) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      if (stopSignalled() || (interruptible && interrupted_())) {
        if (interruptible) failWith("cut short by a stop signal or input");
        return false;
      }
      if (std::chrono::steady_clock::now() >= until) return false;
      g_main_context_iteration(context_, TRUE);
    }
    return true;
  }

  // The answer came and the pipe brought all it promised, or the pipe closed.
  bool complete() const {
    if (failed_) return true;
    if (!replied_) return false;
    return pipeClosed_ || bytes_.size() >= expected_;
  }

  static void connected(GObject*, GAsyncResult* result, gpointer data) {
    auto* self = static_cast<Shot*>(data);
    --self->pending_;
    GError* error = nullptr;
    self->bus_ = g_dbus_connection_new_for_address_finish(result, &error);
    if (self->bus_ == nullptr) self->failWith(std::string("no session bus: ") + messageOf(error));
    if (error != nullptr) g_error_free(error);
  }

  static void answered(GObject* source, GAsyncResult* result, gpointer data) {
    auto* self = static_cast<Shot*>(data);
    --self->pending_;
    GError* error = nullptr;
    GVariant* answer =
        g_dbus_connection_call_with_unix_fd_list_finish(G_DBUS_CONNECTION(source), nullptr, result, &error);
    if (answer == nullptr) {  // refused, unknown service, or cancelled
      self->failWith(std::string("KWin did not take the call: ") + messageOf(error));
      if (error != nullptr) g_error_free(error);
      return;
    }
    GVariant* entries = g_variant_get_child_value(answer, 0);
    self->reply_ = {stringEntry(entries, "type"), numberEntry(entries, "width"), numberEntry(entries, "height"),
                    numberEntry(entries, "stride"), numberEntry(entries, "format")};
    g_variant_unref(entries);
    g_variant_unref(answer);
    const std::optional<RawScreenLayout> layout = screenshotLayout(self->reply_);
    const std::optional<std::size_t> covered = layout ? rawScreenBytes(*layout) : std::nullopt;
    if (!covered) {
      self->failWith("KWin's answer describes no picture the saver can read");
      return;
    }
    self->replied_ = true;
    self->expected_ = *covered;
  }

  static gboolean readable(gint fd, GIOCondition, gpointer data) {
    auto* self = static_cast<Shot*>(data);
    for (;;) {
      // Before the answer says how much comes, the largest screen bounds it.
      const std::size_t limit = self->replied_ ? self->expected_ : kMaxScreenshotBytes;
      if (self->bytes_.size() >= limit) {
        // More than the largest screen, or all that was promised: the rest is not ours to read.
        if (!self->replied_) self->failWith("the pipe brought more than the largest screen");
        return G_SOURCE_CONTINUE;
      }
      const std::size_t before = self->bytes_.size();
      const std::size_t chunk = std::min(kReadChunk, limit - before);
      self->bytes_.resize(before + chunk);
      const ssize_t got = read(fd, self->bytes_.data() + before, chunk);
      self->bytes_.resize(before + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
      if (got > 0) continue;
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) return G_SOURCE_CONTINUE;
      self->pipeClosed_ = true;  // the end, or an error that ends it just the same
      return G_SOURCE_REMOVE;
    }
  }

  const std::function<bool()>& interrupted_;
  std::chrono::steady_clock::time_point deadline_;
  GMainContext* context_;
  GCancellable* cancellable_;
  int pending_ = 0;
  GDBusConnection* bus_ = nullptr;
  int pipe_ = -1;
  GSource* pipeSource_ = nullptr;
  bool failed_ = false;
  bool replied_ = false;
  bool pipeClosed_ = false;
  std::size_t expected_ = 0;
  ScreenshotReply reply_;
  std::vector<std::uint8_t> bytes_;
  std::string failure_;
};

}  // namespace

std::optional<ScreenPixels> kwinScreenshot(const WaylandOutput& output, const std::function<bool()>& interrupted,
                                           std::chrono::milliseconds timeLimit, std::string* whyNot) {
  const std::optional<std::string> address = sessionBusAddress();
  if (!address) {
    if (whyNot != nullptr) *whyNot = "no session bus: neither DBUS_SESSION_BUS_ADDRESS nor $XDG_RUNTIME_DIR/bus";
    return std::nullopt;
  }
  Shot shot(interrupted, timeLimit);
  std::optional<ScreenPixels> pixels;
  if (shot.connect(*address) && shot.capture(output)) pixels = shot.pixels();
  if (!pixels && whyNot != nullptr) *whyNot = shot.failure().empty() ? "no answer in time" : shot.failure();
  return pixels;
}

}  // namespace skid::platform
