// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One surface of the saver: on the overlay layer of one output, full screen on
// one output where the compositor has no layer shell, the lock surface of one
// output while the session is locked, or an ordinary window. It
// shows the scene through EGL or, on outputs the scene does not cover, black.
#pragma once
#include <wayland-client.h>

#include <memory>

#include "platform/wayland/egl_context.h"
#include "platform/wayland/shm_buffer.h"
#include "platform/wayland/wayland_client.h"

struct ext_session_lock_surface_v1;
struct ext_session_lock_v1;
struct xdg_surface;
struct xdg_toplevel;
struct zwlr_layer_surface_v1;

namespace skid::platform {

enum class SurfaceRole {
  Overlay,     // layer shell, above every window, keyboard taken
  FullScreen,  // an xdg toplevel made full screen on its output
  Window,      // an ordinary, resizable xdg toplevel
  Lock,        // shown instead of everything while the session is locked
};

class SaverSurface {
 public:
  // output: null for an ordinary window. scale: buffer pixels per surface unit,
  // so that a high-density output gets a sharp picture; more where the output's
  // own scale rises above it later. lock: the held session lock, for the Lock
  // role only.
  SaverSurface(WaylandClient& client, const WaylandOutput* output, SurfaceRole role, const char* title, int scale,
               ext_session_lock_v1* lock = nullptr);
  ~SaverSurface();
  SaverSurface(const SaverSurface&) = delete;
  SaverSurface& operator=(const SaverSurface&) = delete;

  // Waits for the compositor's first configure; false when it never came.
  bool waitConfigured(int timeoutMs);
  bool configured() const { return configured_; }
  // In buffer pixels: the last configured size at the buffer scale.
  int width() const { return width_ * bufferScale(); }
  int height() const { return height_ * bufferScale(); }
  // In surface units, as the compositor configured it.
  int logicalWidth() const { return width_; }
  // True once after the compositor changed the size.
  bool takeResize();
  bool closed() const { return closed_; }
  const WaylandOutput* output() const { return output_; }
  wl_surface* surface() const { return surface_; }

  [[nodiscard]] bool attachGl(EglContext& context);
  EglWindowSurface* gl() { return gl_.created() ? &gl_ : nullptr; }
  // Brings the EGL surface to the configured size and scale before anything is
  // drawn into it: the compositor drops a client whose commit after a configure
  // has another size. True when it had to be made again (and is current no
  // longer); false when it fits, or could not be made again (gl() is then null).
  bool fitGl(EglContext& context);
  // A black buffer of the configured size, committed when the last one had
  // another size; the surface needs no frames after it.
  bool keepBlack();
  // One colour (32-bit XRGB), committed once: what the surface shows from the
  // moment it is sized until the scene's first frame replaces it.
  void showColour(std::uint32_t colour);

  // Frames: ready until a frame is shown, then again once the compositor asks
  // for the next one, which it does not for a surface nobody can see.
  bool ready() const { return ready_; }
  // Asks for the frame callback; the next commit (the swap) carries the request.
  void requestFrame();

 private:
  static void layerConfigure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                             std::uint32_t height);
  static void layerClosed(void* data, zwlr_layer_surface_v1*);
  static void xdgConfigure(void* data, xdg_surface* surface, std::uint32_t serial);
  static void toplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*);
  static void toplevelClose(void* data, xdg_toplevel*);
  static void lockConfigure(void* data, ext_session_lock_surface_v1* surface, std::uint32_t serial, std::uint32_t width,
                            std::uint32_t height);
  static void frameDone(void* data, wl_callback* callback, std::uint32_t);
  void applySize(int width, int height);
  void markOpaque();
  int bufferScale() const;
  void setBufferScale();

  WaylandClient& client_;
  const WaylandOutput* output_;
  SurfaceRole role_;
  int scale_;
  int setScale_ = 1;  // the buffer scale the compositor was last told
  wl_surface* surface_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  xdg_surface* xdgSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  ext_session_lock_surface_v1* lockSurface_ = nullptr;
  wl_callback* frameCallback_ = nullptr;
  EglWindowSurface gl_;
  int glWidth_ = 0;  // the EGL surface's size, in buffer pixels
  int glHeight_ = 0;
  ShmBuffer black_;
  ShmBuffer ground_;
  int blackWidth_ = 0;
  int blackHeight_ = 0;
  int width_ = 0;  // in surface units
  int height_ = 0;
  int pendingWidth_ = 0;
  int pendingHeight_ = 0;
  bool configured_ = false;
  bool resized_ = false;
  bool closed_ = false;
  bool ready_ = true;
};

}  // namespace skid::platform
