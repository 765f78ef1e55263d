// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_saver_window.h"

#include <algorithm>
#include <climits>

#include "host/covered_part.h"
#include "platform/seam/clock.h"
#include "platform/seam/messages.h"

namespace skid::platform {
namespace {

constexpr int kConfigureTimeoutMs = 3000;

bool overlaps(const Area& first, const Area& second) {
  const Edges a = first.edges();
  const Edges b = second.edges();
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

WaylandSaverWindow::WaylandSaverWindow(WaylandClient& client, const WaylandSaverPlan& plan)
    : client_(client), plan_(plan) {
  int right = INT_MIN;
  int bottom = INT_MIN;
  layoutLeft_ = INT_MAX;
  layoutTop_ = INT_MAX;
  for (const auto& output : client.outputs()) {
    scale_ = std::max(scale_, output->scale);
    layoutLeft_ = std::min(layoutLeft_, output->x);
    layoutTop_ = std::min(layoutTop_, output->y);
    right = std::max(right, output->x + output->width);
    bottom = std::max(bottom, output->y + output->height);
  }
  if (client.outputs().empty()) {
    layoutLeft_ = layoutTop_ = 0;
    right = bottom = 0;
  }
  layout_.root = Edges{0, 0, (right - layoutLeft_) * scale_, (bottom - layoutTop_) * scale_};
  for (const auto& output : client.outputs()) {
    const Edges area{(output->x - layoutLeft_) * scale_, (output->y - layoutTop_) * scale_,
                     (output->x - layoutLeft_ + output->width) * scale_,
                     (output->y - layoutTop_ + output->height) * scale_};
    const bool atOrigin = output->x == 0 && output->y == 0;
    layout_.monitors.push_back(MonitorInfo{area, area, atOrigin ? kPrimaryMonitor : 0});
    outputs_.push_back(output.get());
  }
  layout_.ensurePrimary();
  if (!outputs_.empty()) layout_.refreshHz = outputs_.front()->refreshHz;
}

WaylandSaverWindow::~WaylandSaverWindow() {
  client_.onOutputAdded(nullptr);
  client_.onOutputRemoved(nullptr);
  destroyGlWindow();
}

bool WaylandSaverWindow::open() {
  if (client_.compositor() == nullptr || client_.shm() == nullptr) {
    messageBox(UserMessage::CompositorOffersNoSurfaces);
    return false;
  }
  if (plan_.fullScreen && outputs_.empty()) {
    messageBox(UserMessage::CompositorNamesNoOutput);
    return false;
  }
  if (plan_.grant == nullptr && (!plan_.fullScreen || client_.layerShell() == nullptr) && client_.wmBase() == nullptr) {
    messageBox(UserMessage::CompositorOffersNoShell);
    return false;
  }
  const std::size_t index = layout_.primaryIndex();
  screen_ = std::make_unique<WaylandScreenSource>(client_, index < outputs_.size() ? outputs_[index] : nullptr,
                                                  plan_.fullScreen && plan_.grant == nullptr);
  client_.onOutputRemoved([this](const WaylandOutput& output) { removeOutput(output); });
  if (plan_.grant == nullptr) return true;
  // Handed over at once, before the driver and the scene load: a lock another
  // locker left shows the compositor's colour until then. The grant's colour
  // stands in until the first frame.
  if (!takeSurfaces(*plan_.grant)) return false;
  holder_ = plan_.grant;
  for (Shown& shown : shown_) shown.surface->showColour(plan_.grant->firstColour());
  wl_display_flush(client_.display());
  return true;
}

Area WaylandSaverWindow::saverClientRect() {
  if (plan_.fullScreen) return layout_.root.area();
  if (shown_.empty()) return {};
  return {0, 0, shown_.front().surface->width(), shown_.front().surface->height()};
}

void WaylandSaverWindow::primaryScreenSize(std::int32_t& width, std::int32_t& height) {
  const Area primary = layout_.primary().monitor.area();
  width = primary.width;
  height = primary.height;
}

bool WaylandSaverWindow::screenToClient(std::int32_t& x, std::int32_t& y) {
  if (!plan_.fullScreen) return false;
  x += layout_.primary().monitor.left;
  y += layout_.primary().monitor.top;
  return true;
}

bool WaylandSaverWindow::makeSurfaces() {
  if (plan_.grant != nullptr) return holder_ != nullptr;  // made and handed over at the window's opening
  if (plan_.fullScreen) {
    const SurfaceRole role = client_.layerShell() != nullptr ? SurfaceRole::Overlay : SurfaceRole::FullScreen;
    for (std::size_t i = 0; i < outputs_.size(); ++i)
      shown_.push_back({std::make_unique<SaverSurface>(client_, outputs_[i], role, plan_.title, scale_),
                        layout_.monitors[i].monitor.area()});
  } else {
    shown_.push_back({std::make_unique<SaverSurface>(client_, nullptr, SurfaceRole::Window, plan_.title, scale_), {}});
  }
  for (Shown& shown : shown_)
    if (!shown.surface->waitConfigured(kConfigureTimeoutMs)) return false;
  if (!plan_.fullScreen)
    shown_.front().area = {0, 0, shown_.front().surface->width(), shown_.front().surface->height()};
  return true;
}

// The part of the saver window an output shows: its own place in the layout,
// or, for one the layout did not know, the primary output's.
Area WaylandSaverWindow::areaOf(const WaylandOutput& output) const {
  const auto known = std::find(outputs_.begin(), outputs_.end(), &output);
  const std::size_t index =
      known != outputs_.end() ? static_cast<std::size_t>(known - outputs_.begin()) : layout_.primaryIndex();
  return layout_.monitors[index].monitor.area();
}

// Asks for the grant and makes its surface for every output at once, so the
// compositor has ours to show the moment it grants it (a session lock shows
// nothing else); outputs that come meanwhile get theirs too. On success they are
// ready in shown_.
bool WaylandSaverWindow::takeSurfaces(SurfaceGrant& grant) {
  if (!grant.ask()) return false;
  asked_ = &grant;
  client_.onOutputAdded([this](const WaylandOutput& output) { addGrantedSurface(output); });
  for (const auto& output : client_.outputs()) granting_.push_back(grant.surfaceOn(*output, plan_.title, scale_));
  if (!grant.waitGranted()) {
    client_.onOutputAdded(nullptr);
    granting_.clear();
    return false;
  }
  // An output gone meanwhile took its surface along; one come meanwhile is in
  // the list too.
  for (std::size_t i = 0; i < granting_.size(); ++i) {
    if (!granting_[i]->waitConfigured(kConfigureTimeoutMs)) {
      client_.onOutputAdded(nullptr);
      granting_.clear();
      grant.neverSized();
      return false;
    }
  }
  for (auto& surface : granting_) {
    const Area area = areaOf(*surface->output());
    shown_.push_back({std::move(surface), area});
  }
  granting_.clear();
  return true;
}

bool WaylandSaverWindow::handOver(SurfaceGrant& grant) {
  if (!plan_.fullScreen || holder_ != nullptr) return false;
  // The overlay surfaces go once the grant's surfaces draw the scene: the
  // context moves over first.
  std::vector<Shown> overlays = std::move(shown_);
  shown_.clear();
  if (!takeSurfaces(grant)) {
    shown_ = std::move(overlays);
    if (!grant.granted()) return false;
    // Granted without surfaces of ours to show: the window is the grant's all
    // the same (a password still unlocks a lock).
    holder_ = &grant;
    return true;
  }
  holder_ = &grant;
  const bool arranged = arrange();
  overlays.clear();
  return arranged;
}

// Handed over, an output that comes shows the primary output's part of the scene.
void WaylandSaverWindow::addGrantedSurface(const WaylandOutput& output) {
  if (asked_ == nullptr || !asked_->held()) return;
  auto surface = asked_->surfaceOn(output, plan_.title, scale_);
  if (holder_ == nullptr) {
    granting_.push_back(std::move(surface));
    return;
  }
  const Area area = areaOf(output);
  // Shown once configured; without the span only the one output shows the scene.
  shown_.push_back({std::move(surface), area, !direct_ && overlaps(area, glArea_)});
}

// The output's surface goes with it; the prompt finds another output.
void WaylandSaverWindow::removeOutput(const WaylandOutput& output) {
  std::erase_if(shown_, [&output](const Shown& shown) { return shown.surface->output() == &output; });
  std::erase_if(granting_, [&output](const auto& surface) { return surface->output() == &output; });
  std::replace(outputs_.begin(), outputs_.end(), &output, static_cast<const WaylandOutput*>(nullptr));
  if (holder_ == nullptr) outputGone_ = true;
  // The surface that was current may have gone with it.
  makeSceneCurrent();
}

const WaylandSaverWindow::Shown* WaylandSaverWindow::promptHolder() const {
  const WaylandOutput* primary = outputs_.empty() ? nullptr : outputs_[layout_.primaryIndex()];
  const Shown* holder = nullptr;
  for (const Shown& shown : shown_) {
    if (!shown.scene || !shown.surface->configured()) continue;
    if (shown.surface->output() == primary) return &shown;
    if (holder == nullptr) holder = &shown;
  }
  return holder;
}

Area WaylandSaverWindow::promptArea() const {
  const Shown* holder = promptHolder();
  const Area area = holder != nullptr ? coveredPart(holder->area, holder->surface->width(), holder->surface->height())
                                      : layout_.primary().monitor.area();
  return {area.x - glArea_.x, area.y - glArea_.y, area.width, area.height};
}

double WaylandSaverWindow::promptPixelsPerUnit() const {
  const Shown* holder = promptHolder();
  if (holder == nullptr || holder->surface->logicalWidth() <= 0) return scale_;
  const Area area = coveredPart(holder->area, holder->surface->width(), holder->surface->height());
  return static_cast<double>(area.width) / holder->surface->logicalWidth();
}

bool WaylandSaverWindow::createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  if (!egl_.create(client_.display())) return false;
  if (!makeSurfaces()) {
    if (plan_.grant != nullptr) return false;  // the user has read why
    return windowCreationFailed(UserMessage::CantCreateWindow);
  }
  glArea_ = {x, y, width, height};
  if (!plan_.fullScreen) glArea_ = shown_.front().area;
  return arrange();
}

void WaylandSaverWindow::moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  if (!plan_.fullScreen) return;
  glArea_ = {x, y, width, height};
  arrange();
}

// Which surfaces show the scene and how: straight into the one surface the scene
// fills exactly, or through the span framebuffer into each surface it touches.
bool WaylandSaverWindow::arrange() {
  Shown* first = nullptr;
  std::size_t scenes = 0;
  for (Shown& shown : shown_) {
    shown.scene = overlaps(shown.area, glArea_);
    if (!shown.scene) continue;
    if (!shown.surface->attachGl(egl_)) return false;
    if (first == nullptr) first = &shown;
    ++scenes;
  }
  if (first == nullptr || !first->surface->gl()->makeCurrent())
    return windowCreationFailed(UserMessage::CantActivateRc);
  // Handed over, outputs come and go and change their size, so the scene is
  // always drawn into the span.
  direct_ = scenes == 1 && first->area == glArea_ && holder_ == nullptr;
  if (direct_) {
    span_.destroy();
    return true;
  }
  if (span_.create(glArea_.width, glArea_.height)) {
    span_.drawInto();
    return true;
  }
  // Without framebuffer objects the scene stays on the first output it touches.
  for (Shown& shown : shown_) shown.scene = &shown == first;
  glArea_ = first->area;
  direct_ = true;
  return true;
}

// The first surface that shows the scene becomes current, drawing into the span.
void WaylandSaverWindow::makeSceneCurrent() {
  for (Shown& shown : shown_) {
    EglWindowSurface* gl = shown.scene ? shown.surface->gl() : nullptr;
    if (gl == nullptr || !gl->makeCurrent()) continue;
    if (!direct_) span_.drawInto();
    return;
  }
}

bool WaylandSaverWindow::followConfigures() {
  bool remade = false;
  for (Shown& shown : shown_) {
    SaverSurface& surface = *shown.surface;
    if (!shown.scene || !surface.configured()) continue;
    if (surface.gl() == nullptr) {
      // A new output's surface, or one whose EGL surface could not be made again.
      remade = true;
      if (!surface.attachGl(egl_)) shown.scene = false;
    } else {
      remade = surface.fitGl(egl_) || remade;
      if (surface.gl() == nullptr) shown.scene = false;
    }
  }
  bool resized = false;
  if (!plan_.fullScreen && !shown_.empty() && shown_.front().surface->takeResize()) {
    shown_.front().area = {0, 0, shown_.front().surface->width(), shown_.front().surface->height()};
    glArea_ = shown_.front().area;
    resized = true;
  }
  if (remade) makeSceneCurrent();
  return resized;
}

bool WaylandSaverWindow::readyForFrame() const {
  return std::any_of(shown_.begin(), shown_.end(), [](const Shown& shown) {
    return shown.scene && shown.surface->gl() != nullptr && shown.surface->ready();
  });
}

bool WaylandSaverWindow::anyClosed() const {
  return outputGone_ ||
         std::any_of(shown_.begin(), shown_.end(), [](const Shown& shown) { return shown.surface->closed(); });
}

bool WaylandSaverWindow::surfaceOrigin(wl_surface* surface, int& x, int& y) const {
  for (const Shown& shown : shown_) {
    if (shown.surface->surface() != surface) continue;
    x = shown.area.x / scale_ + layoutLeft_;
    y = shown.area.y / scale_ + layoutTop_;
    return true;
  }
  return false;
}

void WaylandSaverWindow::swapBuffers() {
  for (Shown& shown : shown_)
    if (!shown.scene && shown.surface->configured()) shown.surface->keepBlack();
  if (direct_) {
    const auto scene = std::find_if(shown_.begin(), shown_.end(), [](const Shown& shown) { return shown.scene; });
    SaverSurface* surface = scene != shown_.end() ? scene->surface.get() : nullptr;
    if (surface != nullptr && surface->gl() != nullptr && surface->ready()) {
      surface->requestFrame();
      surface->gl()->swap();
    }
  } else {
    showSpan();
  }
  wl_display_flush(client_.display());
}

// Each surface shows its part of the span; one whose output changed its shape
// shows the middle of that part, scaled alike both ways.
void WaylandSaverWindow::showSpan() {
  for (Shown& shown : shown_) {
    SaverSurface& surface = *shown.surface;
    if (!shown.scene || !surface.ready() || surface.gl() == nullptr || !surface.gl()->makeCurrent()) continue;
    const Area part = coveredPart(shown.area, surface.width(), surface.height());
    span_.copyTo(part.x - glArea_.x, part.y - glArea_.y, part.width, part.height, surface.width(), surface.height());
    surface.requestFrame();
    surface.gl()->swap();
  }
  makeSceneCurrent();
}

void WaylandSaverWindow::destroyGlWindow() {
  makeSceneCurrent();
  span_.destroy();
  shown_.clear();
  granting_.clear();
  egl_.destroy();
  if (client_.connected()) wl_display_flush(client_.display());
}

// Input before the surfaces show reaches the saver only while it waits for the
// screen's picture; it ends the saver as it does once it runs.
bool WaylandSaverWindow::inputEndsStart() {
  if (screen_ == nullptr || !screen_->inputArrived()) return false;
  postQuit(0);
  return true;
}

TimeSource& WaylandSaverWindow::timeSource() { return systemTimeSource(); }

}  // namespace skid::platform
