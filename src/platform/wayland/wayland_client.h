// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The connection to a Wayland compositor and the globals the saver uses: the
// compositor, shared memory, the seat, the outputs with their place in the
// layout, and the shells, screen copy, session lock and idle notifier where the
// compositor offers them.
#pragma once
#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ext_idle_notifier_v1;
struct ext_session_lock_manager_v1;
struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct zwlr_screencopy_manager_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace skid::platform {

struct WaylandOutput {
  wl_output* output = nullptr;
  zxdg_output_v1* xdgOutput = nullptr;
  std::uint32_t globalName = 0;
  // Logical position and size in the compositor's layout.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The current mode, in pixels: the size where no logical size is known.
  int modeWidth = 0;
  int modeHeight = 0;
  double refreshHz = 0;
  int scale = 1;  // pixels per logical unit, as the compositor rounds it
  bool logicalKnown = false;
};

class WaylandClient {
 public:
  // name: the socket, or null for $WAYLAND_DISPLAY.
  explicit WaylandClient(const char* name);
  ~WaylandClient();
  WaylandClient(const WaylandClient&) = delete;
  WaylandClient& operator=(const WaylandClient&) = delete;

  bool connected() const { return display_ != nullptr; }
  wl_display* display() const { return display_; }
  wl_compositor* compositor() const { return compositor_; }
  wl_shm* shm() const { return shm_; }
  wl_seat* seat() const { return seat_; }
  xdg_wm_base* wmBase() const { return wmBase_; }
  zwlr_layer_shell_v1* layerShell() const { return layerShell_; }
  zwlr_screencopy_manager_v1* screencopy() const { return screencopy_; }
  std::uint32_t screencopyVersion() const { return screencopyVersion_; }
  ext_session_lock_manager_v1* sessionLock() const { return sessionLock_; }
  ext_idle_notifier_v1* idleNotifier() const { return idleNotifier_; }
  // In the compositor's order; the ones whose size is known.
  const std::vector<std::unique_ptr<WaylandOutput>>& outputs() const { return outputs_; }
  // Called for every output the compositor adds once the connection is made
  // (a monitor plugged in); its size is what the compositor says when asked.
  void onOutputAdded(std::function<void(const WaylandOutput&)> added) { outputAdded_ = std::move(added); }
  // Called for an output the compositor takes away (a monitor unplugged), while
  // it is still there: whoever holds it lets go of it then, as it is gone after.
  void onOutputRemoved(std::function<void(const WaylandOutput&)> removed) { outputRemoved_ = std::move(removed); }

  // Dispatches events until done() holds; false when timeoutMs passed first or
  // the connection broke. A frozen compositor never hangs the saver.
  bool dispatchUntil(const std::function<bool()>& done, int timeoutMs);
  // One request and its answer: every event sent before it has been handled.
  bool roundtrip(int timeoutMs);
  // Waits up to timeoutMs for events and handles them; false when the connection
  // broke. A signal ends the wait early.
  bool dispatchWaiting(int timeoutMs);
  bool broken() const;

 private:
  static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version);
  static void globalRemove(void* data, wl_registry* registry, std::uint32_t name);
  void addOutput(std::uint32_t name, std::uint32_t version);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  wl_seat* seat_ = nullptr;
  xdg_wm_base* wmBase_ = nullptr;
  zwlr_layer_shell_v1* layerShell_ = nullptr;
  zwlr_screencopy_manager_v1* screencopy_ = nullptr;
  std::uint32_t screencopyVersion_ = 0;
  ext_session_lock_manager_v1* sessionLock_ = nullptr;
  ext_idle_notifier_v1* idleNotifier_ = nullptr;
  zxdg_output_manager_v1* xdgOutputs_ = nullptr;
  std::vector<std::unique_ptr<WaylandOutput>> outputs_;
  bool started_ = false;
  std::function<void(const WaylandOutput&)> outputAdded_;
  std::function<void(const WaylandOutput&)> outputRemoved_;
};

}  // namespace skid::platform
