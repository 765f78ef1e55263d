// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_client.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "ext-session-lock-v1-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace skid::platform {
namespace {

constexpr int kStartTimeoutMs = 5000;

void ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kWmBaseListener = {ping};

// wl_output: only the current mode matters; the position comes from xdg_output,
// since wlroots compositors leave it at zero here.
void outputGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    const char*, const char*, std::int32_t) {}
void outputMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                std::int32_t refreshMilliHz) {
  if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
  auto* output = static_cast<WaylandOutput*>(data);
  output->modeWidth = width;
  output->modeHeight = height;
  output->refreshHz = refreshMilliHz / 1000.0;
}
void outputDone(void*, wl_output*) {}
void outputScale(void* data, wl_output*, std::int32_t factor) {
  static_cast<WaylandOutput*>(data)->scale = std::clamp(factor, 1, 8);
}
void outputText(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener = {outputGeometry, outputMode, outputDone,
                                            outputScale,    outputText, outputText};

void logicalPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
  auto* output = static_cast<WaylandOutput*>(data);
  output->x = x;
  output->y = y;
}
void logicalSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
  auto* output = static_cast<WaylandOutput*>(data);
  output->width = width;
  output->height = height;
  output->logicalKnown = width > 0 && height > 0;
}
void xdgOutputDone(void*, zxdg_output_v1*) {}
void xdgOutputName(void*, zxdg_output_v1*, const char*) {}
void xdgOutputDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener kXdgOutputListener = {logicalPosition, logicalSize, xdgOutputDone, xdgOutputName,
                                                    xdgOutputDescription};

template <typename T>
T* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t offered,
        std::uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

int remainingMs(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

}  // namespace

WaylandClient::WaylandClient(const char* name) : display_(wl_display_connect(name)) {
  if (display_ == nullptr) return;
  static const wl_registry_listener listener = {global, globalRemove};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &listener, this);
  if (!roundtrip(kStartTimeoutMs)) return;
  if (xdgOutputs_ != nullptr) {
    for (auto& output : outputs_) {
      output->xdgOutput = zxdg_output_manager_v1_get_xdg_output(xdgOutputs_, output->output);
      zxdg_output_v1_add_listener(output->xdgOutput, &kXdgOutputListener, output.get());
    }
  }
  roundtrip(kStartTimeoutMs);
  // Without xdg_output the outputs stand side by side, as most compositors lay
  // out a fresh session.
  int nextX = 0;
  for (auto& output : outputs_) {
    if (output->logicalKnown) continue;
    output->x = nextX;
    output->y = 0;
    output->width = output->modeWidth;
    output->height = output->modeHeight;
    nextX += output->width;
  }
  std::erase_if(outputs_, [](const std::unique_ptr<WaylandOutput>& output) {
    if (output->width > 0 && output->height > 0) return false;
    if (output->xdgOutput != nullptr) zxdg_output_v1_destroy(output->xdgOutput);
    wl_output_destroy(output->output);
    return true;
  });
  started_ = true;
}

WaylandClient::~WaylandClient() {
  if (display_ == nullptr) return;
  for (auto& output : outputs_) {
    if (output->xdgOutput != nullptr) zxdg_output_v1_destroy(output->xdgOutput);
    wl_output_destroy(output->output);
  }
  if (xdgOutputs_ != nullptr) zxdg_output_manager_v1_destroy(xdgOutputs_);
  if (sessionLock_ != nullptr) ext_session_lock_manager_v1_destroy(sessionLock_);
  if (idleNotifier_ != nullptr) ext_idle_notifier_v1_destroy(idleNotifier_);
  if (screencopy_ != nullptr) zwlr_screencopy_manager_v1_destroy(screencopy_);
  if (layerShell_ != nullptr) zwlr_layer_shell_v1_destroy(layerShell_);
  if (wmBase_ != nullptr) xdg_wm_base_destroy(wmBase_);
  if (seat_ != nullptr) wl_seat_destroy(seat_);
  if (shm_ != nullptr) wl_shm_destroy(shm_);
  if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  wl_display_flush(display_);
  wl_display_disconnect(display_);
}

void WaylandClient::global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                           std::uint32_t version) {
  auto* self = static_cast<WaylandClient*>(data);
  const auto is = [interface](const wl_interface& known) { return std::strcmp(interface, known.name) == 0; };
  if (is(wl_compositor_interface) && self->compositor_ == nullptr) {
    self->compositor_ = bind<wl_compositor>(registry, name, &wl_compositor_interface, version, 4);
  } else if (is(wl_shm_interface) && self->shm_ == nullptr) {
    self->shm_ = bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
  } else if (is(wl_seat_interface) && self->seat_ == nullptr) {
    self->seat_ = bind<wl_seat>(registry, name, &wl_seat_interface, version, 5);
  } else if (is(xdg_wm_base_interface) && self->wmBase_ == nullptr) {
    self->wmBase_ = bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 1);
    xdg_wm_base_add_listener(self->wmBase_, &kWmBaseListener, nullptr);
  } else if (is(zwlr_layer_shell_v1_interface) && self->layerShell_ == nullptr) {
    self->layerShell_ = bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface, version, 4);
  } else if (is(zwlr_screencopy_manager_v1_interface) && self->screencopy_ == nullptr) {
    self->screencopyVersion_ = std::min<std::uint32_t>(version, 3);
    self->screencopy_ =
        bind<zwlr_screencopy_manager_v1>(registry, name, &zwlr_screencopy_manager_v1_interface, version, 3);
  } else if (is(zxdg_output_manager_v1_interface) && self->xdgOutputs_ == nullptr) {
    self->xdgOutputs_ = bind<zxdg_output_manager_v1>(registry, name, &zxdg_output_manager_v1_interface, version, 2);
  } else if (is(ext_session_lock_manager_v1_interface) && self->sessionLock_ == nullptr) {
    self->sessionLock_ =
        bind<ext_session_lock_manager_v1>(registry, name, &ext_session_lock_manager_v1_interface, version, 1);
  } else if (is(ext_idle_notifier_v1_interface) && self->idleNotifier_ == nullptr) {
    self->idleNotifier_ = bind<ext_idle_notifier_v1>(registry, name, &ext_idle_notifier_v1_interface, version, 1);
  } else if (is(wl_output_interface)) {
    self->addOutput(name, version);
  }
}

void WaylandClient::globalRemove(void* data, wl_registry*, std::uint32_t name) {
  auto* self = static_cast<WaylandClient*>(data);
  const auto gone = std::find_if(self->outputs_.begin(), self->outputs_.end(),
                                 [name](const auto& output) { return output->globalName == name; });
  if (gone == self->outputs_.end()) return;
  if (self->outputRemoved_) self->outputRemoved_(**gone);
  if ((*gone)->xdgOutput != nullptr) zxdg_output_v1_destroy((*gone)->xdgOutput);
  wl_output_destroy((*gone)->output);
  self->outputs_.erase(gone);
}

void WaylandClient::addOutput(std::uint32_t name, std::uint32_t version) {
  auto output = std::make_unique<WaylandOutput>();
  output->globalName = name;
  output->output = bind<wl_output>(registry_, name, &wl_output_interface, version, 2);
  wl_output_add_listener(output->output, &kOutputListener, output.get());
  outputs_.push_back(std::move(output));
  if (started_ && outputAdded_) outputAdded_(*outputs_.back());
}

bool WaylandClient::broken() const { return display_ == nullptr || wl_display_get_error(display_) != 0; }

bool WaylandClient::dispatchWaiting(int timeoutMs) {
  if (broken()) return false;
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) return false;
  }
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display_);
    return false;
  }
  pollfd watch{wl_display_get_fd(display_), POLLIN, 0};
  const int ready = poll(&watch, 1, timeoutMs);
  if (ready > 0) {
    if (wl_display_read_events(display_) < 0) return false;
  } else {
    wl_display_cancel_read(display_);
  }
  return wl_display_dispatch_pending(display_) >= 0;
}

bool WaylandClient::dispatchUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  if (broken() || wl_display_dispatch_pending(display_) < 0) return false;
  while (!done()) {
    const int left = remainingMs(deadline);
    if (left == 0 || !dispatchWaiting(left)) return done();
  }
  return true;
}

bool WaylandClient::roundtrip(int timeoutMs) {
  bool answered = false;
  static const wl_callback_listener listener = {[](void* data, wl_callback* callback, std::uint32_t) {
    *static_cast<bool*>(data) = true;
    wl_callback_destroy(callback);
  }};
  wl_callback* callback = wl_display_sync(display_);
  wl_callback_add_listener(callback, &listener, &answered);
  const bool ok = dispatchUntil([&] { return answered; }, timeoutMs);
  // The listener's data lives on this stack; a late answer must not reach it.
  if (!answered) wl_callback_destroy(callback);
  return ok;
}

}  // namespace skid::platform
