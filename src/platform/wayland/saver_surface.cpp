// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/saver_surface.h"

#include <algorithm>

#include "ext-session-lock-v1-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace skid::platform {
namespace {

// The size of an ordinary window until the user changes it.
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 640;

}  // namespace

SaverSurface::SaverSurface(WaylandClient& client, const WaylandOutput* output, SurfaceRole role, const char* title,
                           int scale, ext_session_lock_v1* lock)
    : client_(client), output_(output), role_(role), scale_(scale) {
  surface_ = wl_compositor_create_surface(client.compositor());
  if (role == SurfaceRole::Lock) {
    static const ext_session_lock_surface_v1_listener listener = {lockConfigure};
    lockSurface_ = ext_session_lock_v1_get_lock_surface(lock, surface_, output->output);
    ext_session_lock_surface_v1_add_listener(lockSurface_, &listener, this);
    // A lock surface must not be committed before its first configure.
    return;
  }
  if (role == SurfaceRole::Overlay) {
    static const zwlr_layer_surface_v1_listener listener = {layerConfigure, layerClosed};
    layer_ = zwlr_layer_shell_v1_get_layer_surface(client.layerShell(), surface_, output->output,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "skidplane");
    zwlr_layer_surface_v1_add_listener(layer_, &listener, this);
    zwlr_layer_surface_v1_set_size(layer_, 0, 0);
    zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Over panels too: their exclusive zones do not push the saver aside.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
  } else {
    static const xdg_surface_listener surfaceListener = {xdgConfigure};
    static const xdg_toplevel_listener toplevelListener = {toplevelConfigure, toplevelClose,
                                                           [](void*, xdg_toplevel*, std::int32_t, std::int32_t) {},
                                                           [](void*, xdg_toplevel*, wl_array*) {}};
    xdgSurface_ = xdg_wm_base_get_xdg_surface(client.wmBase(), surface_);
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_title(toplevel_, title);
    xdg_toplevel_set_app_id(toplevel_, "skidplane");
    if (role == SurfaceRole::FullScreen) xdg_toplevel_set_fullscreen(toplevel_, output->output);
  }
  wl_surface_commit(surface_);
}

SaverSurface::~SaverSurface() {
  gl_.destroy();
  if (frameCallback_ != nullptr) wl_callback_destroy(frameCallback_);
  if (layer_ != nullptr) zwlr_layer_surface_v1_destroy(layer_);
  if (lockSurface_ != nullptr) ext_session_lock_surface_v1_destroy(lockSurface_);
  if (toplevel_ != nullptr) xdg_toplevel_destroy(toplevel_);
  if (xdgSurface_ != nullptr) xdg_surface_destroy(xdgSurface_);
  wl_surface_destroy(surface_);
}

bool SaverSurface::waitConfigured(int timeoutMs) {
  return client_.dispatchUntil([this] { return configured_ || closed_; }, timeoutMs) && configured_ && !closed_;
}

bool SaverSurface::takeResize() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

void SaverSurface::applySize(int width, int height) {
  if (width <= 0 || height <= 0) {
    // The compositor leaves the size to us.
    if (configured_) return;
    width = output_ != nullptr ? output_->width : kWindowWidth;
    height = output_ != nullptr ? output_->height : kWindowHeight;
  }
  if (configured_ && (width != width_ || height != height_)) resized_ = true;
  width_ = width;
  height_ = height;
  configured_ = true;
  markOpaque();
}

void SaverSurface::markOpaque() {
  wl_region* region = wl_compositor_create_region(client_.compositor());
  wl_region_add(region, 0, 0, width_, height_);
  wl_surface_set_opaque_region(surface_, region);
  wl_region_destroy(region);
}

void SaverSurface::layerConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t width,
                                  std::uint32_t height) {
  auto* self = static_cast<SaverSurface*>(data);
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  self->applySize(static_cast<int>(width), static_cast<int>(height));
}

void SaverSurface::layerClosed(void* data, zwlr_layer_surface_v1*) { static_cast<SaverSurface*>(data)->closed_ = true; }

void SaverSurface::toplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*) {
  auto* self = static_cast<SaverSurface*>(data);
  self->pendingWidth_ = width;
  self->pendingHeight_ = height;
}

void SaverSurface::xdgConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
  auto* self = static_cast<SaverSurface*>(data);
  xdg_surface_ack_configure(surface, serial);
  self->applySize(self->pendingWidth_, self->pendingHeight_);
}

void SaverSurface::lockConfigure(void* data, ext_session_lock_surface_v1* surface, std::uint32_t serial,
                                 std::uint32_t width, std::uint32_t height) {
  auto* self = static_cast<SaverSurface*>(data);
  ext_session_lock_surface_v1_ack_configure(surface, serial);
  self->applySize(static_cast<int>(width), static_cast<int>(height));
}

void SaverSurface::toplevelClose(void* data, xdg_toplevel*) { static_cast<SaverSurface*>(data)->closed_ = true; }

int SaverSurface::bufferScale() const { return output_ != nullptr ? std::max(scale_, output_->scale) : scale_; }

// Pending until the commit that brings the buffer of the new size.
void SaverSurface::setBufferScale() {
  if (bufferScale() == setScale_) return;
  setScale_ = bufferScale();
  wl_surface_set_buffer_scale(surface_, setScale_);
}

bool SaverSurface::attachGl(EglContext& context) {
  if (gl_.created()) return true;
  setBufferScale();
  glWidth_ = width();
  glHeight_ = height();
  return gl_.create(context, surface_, glWidth_, glHeight_);
}

// Made again rather than resized: a resize reaches an EGL surface only once its
// current back buffer is swapped, and that one still has the old size.
bool SaverSurface::fitGl(EglContext& context) {
  if (!gl_.created() || (glWidth_ == width() && glHeight_ == height() && setScale_ == bufferScale())) return false;
  gl_.destroy();
  if (!attachGl(context)) gl_.destroy();
  return true;
}

bool SaverSurface::keepBlack() {
  if (blackWidth_ == width() && blackHeight_ == height() && setScale_ == bufferScale()) return true;
  if (!black_.create(client_.shm(), width(), height(), width() * 4, WL_SHM_FORMAT_XRGB8888)) return false;
  blackWidth_ = width();
  blackHeight_ = height();
  setBufferScale();
  wl_surface_attach(surface_, black_.buffer(), 0, 0);
  wl_surface_damage(surface_, 0, 0, width_, height_);
  wl_surface_commit(surface_);
  return true;
}

void SaverSurface::showColour(std::uint32_t colour) {
  if (!ground_.create(client_.shm(), width(), height(), width() * 4, WL_SHM_FORMAT_XRGB8888)) return;
  for (int y = 0; y < height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(ground_.pixels() + static_cast<std::size_t>(y) * width() * 4);
    std::fill(row, row + width(), colour);
  }
  setBufferScale();
  wl_surface_attach(surface_, ground_.buffer(), 0, 0);
  wl_surface_damage(surface_, 0, 0, width_, height_);
  wl_surface_commit(surface_);
}

void SaverSurface::requestFrame() {
  if (frameCallback_ != nullptr) wl_callback_destroy(frameCallback_);
  static const wl_callback_listener listener = {frameDone};
  frameCallback_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frameCallback_, &listener, this);
  ready_ = false;
}

void SaverSurface::frameDone(void* data, wl_callback* callback, std::uint32_t) {
  auto* self = static_cast<SaverSurface*>(data);
  wl_callback_destroy(callback);
  self->frameCallback_ = nullptr;
  self->ready_ = true;
}

}  // namespace skid::platform
