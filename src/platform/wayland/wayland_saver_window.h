// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The saver's window system on Wayland: a surface on every output (the overlay
// layer, or full screen where there is no layer shell) or one ordinary window,
// one EGL context drawing the scene, and the screen as the compositor copied it.
//
// Screen coordinates are the saver's, as on X11: the primary output's top-left
// corner is the origin; they count buffer pixels, the compositor's logical
// units times the largest output scale. Wayland knows no primary output; the one at the layout's
// origin plays it, or else the first the compositor names.
#pragma once
#include <memory>
#include <vector>

#include "platform/seam/saver_window.h"
#include "platform/wayland/egl_context.h"
#include "platform/wayland/saver_surface.h"
#include "platform/wayland/span_framebuffer.h"
#include "platform/wayland/surface_grant.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_screen_source.h"
#include "host/screen_layout.h"

namespace skid::platform {

struct WaylandSaverPlan {
  bool fullScreen = false;  // the saver proper; otherwise an ordinary window
  // Full screen only: the window is handed over from the start, before the
  // driver and the scene load, and its surfaces are the grant's.
  SurfaceGrant* grant = nullptr;
  const char* title = "3D Skidplane";
};

class WaylandSaverWindow final : public SaverWindowSystem {
 public:
  WaylandSaverWindow(WaylandClient& client, const WaylandSaverPlan& plan);
  ~WaylandSaverWindow() override;

  // False, with a message, when the compositor lacks what the plan needs. A
  // plan with a grant is handed over here, its surfaces showing a plain colour.
  [[nodiscard]] bool open();
  bool fullScreen() const { return plan_.fullScreen; }

  // True when a surface that shows the scene wants its next frame.
  bool readyForFrame() const;
  // A surface the compositor closed, or an output gone: a closed window, an
  // unplugged monitor. Handed over, outputs come and go and nothing closes.
  bool anyClosed() const;
  // Hands the running full-screen saver over: the grant's surfaces take the
  // place of the overlay ones without a frame missing. False, with a message,
  // when the grant was refused; the saver then runs on as it was.
  bool handOver(SurfaceGrant& grant);
  // The grant the window was handed over to; null until then.
  SurfaceGrant* holder() const { return holder_; }
  // The part of the OpenGL window the primary output shows or, once that is
  // gone, another output (where a prompt over the scene goes); and how many of
  // its pixels that output shows per logical unit.
  Area promptArea() const;
  double promptPixelsPerUnit() const;
  int scale() const { return scale_; }
  // Before each frame: every surface the compositor configured since gets its
  // new size before anything is drawn into it. True when the ordinary window's
  // size changed, once.
  bool followConfigures();
  // Where a surface of ours starts in the compositor's layout; false for others.
  bool surfaceOrigin(wl_surface* surface, int& x, int& y) const;

  bool windowed() const override { return !plan_.fullScreen; }
  Area saverClientRect() override;
  void primaryScreenSize(std::int32_t& width, std::int32_t& height) override;
  std::vector<MonitorInfo> monitors() override { return monitorsFromPrimary(layout_); }
  Area virtualScreen() override { return virtualScreenFromPrimary(layout_); }
  bool screenToClient(std::int32_t& x, std::int32_t& y) override;

  [[nodiscard]] bool createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  void moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  Area glClientRect() override { return {0, 0, glArea_.width, glArea_.height}; }
  void swapBuffers() override;
  void destroyGlWindow() override;

  ScreenSource& screen() override { return *screen_; }
  bool inputEndsStart() override;
  TimeSource& timeSource() override;

 private:
  // One surface and what it shows: the part of the saver window's client area
  // it covers, stretched to the surface's size where that changed, or black.
  struct Shown {
    std::unique_ptr<SaverSurface> surface;
    Area area;
    bool scene = false;
  };

  bool makeSurfaces();
  bool takeSurfaces(SurfaceGrant& grant);
  void addGrantedSurface(const WaylandOutput& output);
  void removeOutput(const WaylandOutput& output);
  Area areaOf(const WaylandOutput& output) const;
  const Shown* promptHolder() const;
  bool arrange();
  void makeSceneCurrent();
  void showSpan();

  WaylandClient& client_;
  WaylandSaverPlan plan_;
  ScreenLayout layout_;
  int layoutLeft_ = 0;  // the layout's top-left corner in compositor coordinates
  int layoutTop_ = 0;
  // Buffer pixels per logical unit for every surface: the largest output scale,
  // so no output shows a picture coarser than its pixels.
  int scale_ = 1;
  // In the order of layout_.monitors; null for one taken away.
  std::vector<const WaylandOutput*> outputs_;
  std::vector<Shown> shown_;
  // The grant's surfaces made while it is being granted.
  std::vector<std::unique_ptr<SaverSurface>> granting_;
  SurfaceGrant* asked_ = nullptr;  // the grant asked for, granted or not
  SurfaceGrant* holder_ = nullptr;
  bool outputGone_ = false;
  EglContext egl_;
  SpanFramebuffer span_;
  Area glArea_;  // client coordinates
  bool direct_ = true;
  std::unique_ptr<WaylandScreenSource> screen_;
};

}  // namespace skid::platform
