// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_saver_window.h"

#include <algorithm>
#include <climits>

#include "platform/seam/clock.h"
#include "platform/seam/messages.h"

namespace skid::platform {
namespace {

constexpr int kConfigureTimeoutMs = 3000;
constexpr int kLockAnswerTimeoutMs = 5000;

bool lockRefused(const SessionLock& lock) {
  messageBox(lock.state() == SessionLock::State::Finished ? UserMessage::LockRefused : UserMessage::LockUnanswered);
  return false;
}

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
  if (plan_.lock != nullptr && client_.sessionLock() == nullptr) {
    messageBox(UserMessage::NoSessionLock);
    return false;
  }
  if (plan_.lock == nullptr && (!plan_.fullScreen || client_.layerShell() == nullptr) && client_.wmBase() == nullptr) {
    messageBox(UserMessage::CompositorOffersNoShell);
    return false;
  }
  const std::size_t index = layout_.primaryIndex();
  screen_ = std::make_unique<WaylandScreenSource>(client_, index < outputs_.size() ? outputs_[index] : nullptr,
                                                  plan_.fullScreen && plan_.lock == nullptr);
  return true;
}

Area WaylandSaverWindow::saverClientRect() {
  if (plan_.fullScreen) return layout_.root.area();
  if (surfaces_.empty()) return {};
  return {0, 0, surfaces_.front()->width(), surfaces_.front()->height()};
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
  if (plan_.lock != nullptr) {
    if (!lockSurfaces(*plan_.lock, surfaces_)) return false;
    lock_ = plan_.lock;
    client_.onOutputAdded([this](const WaylandOutput& output) { addMirror(output); });
    return true;
  }
  if (plan_.fullScreen) {
    const SurfaceRole role = client_.layerShell() != nullptr ? SurfaceRole::Overlay : SurfaceRole::FullScreen;
    for (const WaylandOutput* output : outputs_)
      surfaces_.push_back(std::make_unique<SaverSurface>(client_, output, role, plan_.title, scale_));
  } else {
    surfaces_.push_back(std::make_unique<SaverSurface>(client_, nullptr, SurfaceRole::Window, plan_.title, scale_));
  }
  for (auto& surface : surfaces_)
    if (!surface->waitConfigured(kConfigureTimeoutMs)) return false;
  return true;
}

// The surface's place in saver-window client coordinates.
Area WaylandSaverWindow::surfaceArea(std::size_t index) const {
  if (!plan_.fullScreen) return {0, 0, surfaces_[index]->width(), surfaces_[index]->height()};
  const Edges& monitor = layout_.monitors[index].monitor;
  return {monitor.left, monitor.top, surfaces_[index]->width(), surfaces_[index]->height()};
}

// Asks for the lock and makes a lock surface for every output at once, so the
// compositor has ours to show the moment it locks.
bool WaylandSaverWindow::lockSurfaces(SessionLock& lock, std::vector<std::unique_ptr<SaverSurface>>& made) {
  if (!lock.ask()) {
    messageBox(UserMessage::NoSessionLock);
    return false;
  }
  for (const WaylandOutput* output : outputs_)
    made.push_back(
        std::make_unique<SaverSurface>(client_, output, SurfaceRole::Lock, plan_.title, scale_, lock.object()));
  if (!lock.waitLocked(kLockAnswerTimeoutMs)) {
    made.clear();
    return lockRefused(lock);
  }
  for (auto& surface : made) {
    if (!surface->waitConfigured(kConfigureTimeoutMs)) {
      messageBox(UserMessage::LockSurfacesNeverSized);
      return false;
    }
  }
  return true;
}

bool WaylandSaverWindow::lockSession(SessionLock& lock) {
  if (!plan_.fullScreen || lock_ != nullptr) return false;
  std::vector<std::unique_ptr<SaverSurface>> made;
  if (!lockSurfaces(lock, made)) {
    if (lock.state() != SessionLock::State::Locked) return false;
    // Locked without surfaces of ours to show: the password still unlocks.
    lock_ = &lock;
    return true;
  }
  lock_ = &lock;
  // The overlay surfaces go once the lock surfaces draw the scene: the context
  // moves over first.
  std::vector<std::unique_ptr<SaverSurface>> overlays = std::move(surfaces_);
  surfaces_ = std::move(made);
  shown_ = false;
  const bool arranged = arrange();
  overlays.clear();
  if (arranged) client_.onOutputAdded([this](const WaylandOutput& output) { addMirror(output); });
  return arranged;
}

void WaylandSaverWindow::addMirror(const WaylandOutput& output) {
  if (lock_ == nullptr || lock_->object() == nullptr) return;
  mirrors_.push_back(
      std::make_unique<SaverSurface>(client_, &output, SurfaceRole::Lock, plan_.title, scale_, lock_->object()));
}

Area WaylandSaverWindow::primaryArea() const {
  const Area primary = layout_.primary().monitor.area();
  return {primary.x - glArea_.x, primary.y - glArea_.y, primary.width, primary.height};
}

bool WaylandSaverWindow::createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  if (!egl_.create(client_.display())) return false;
  if (!makeSurfaces()) {
    if (plan_.lock != nullptr) return false;  // the user has read why
    return windowCreationFailed(UserMessage::CantCreateWindow);
  }
  glArea_ = {x, y, width, height};
  if (!plan_.fullScreen) glArea_ = {0, 0, surfaces_.front()->width(), surfaces_.front()->height()};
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
  sceneSurfaces_.clear();
  Area first{};
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    if (!overlaps(surfaceArea(i), glArea_)) continue;
    if (!surfaces_[i]->attachGl(egl_)) return false;
    if (sceneSurfaces_.empty()) first = surfaceArea(i);
    sceneSurfaces_.push_back(surfaces_[i].get());
  }
  if (sceneSurfaces_.empty() || !sceneSurfaces_.front()->gl()->makeCurrent())
    return windowCreationFailed(UserMessage::CantActivateRc);
  // Locked, outputs that come later show a part of the scene, so it is always
  // drawn into the span.
  direct_ = sceneSurfaces_.size() == 1 && first == glArea_ && lock_ == nullptr;
  if (direct_) {
    span_.destroy();
    return true;
  }
  if (span_.create(glArea_.width, glArea_.height)) {
    span_.drawInto();
    return true;
  }
  // Without framebuffer objects the scene stays on the first output it touches.
  sceneSurfaces_.resize(1);
  glArea_ = first;
  direct_ = true;
  return true;
}

bool WaylandSaverWindow::readyForFrame() const {
  return std::any_of(sceneSurfaces_.begin(), sceneSurfaces_.end(), [](SaverSurface* s) { return s->ready(); });
}

bool WaylandSaverWindow::anyClosed() const {
  return std::any_of(surfaces_.begin(), surfaces_.end(), [](const auto& s) { return s->closed(); });
}

bool WaylandSaverWindow::takeResize() {
  if (plan_.fullScreen || surfaces_.empty() || !surfaces_.front()->takeResize()) return false;
  glArea_ = {0, 0, surfaces_.front()->width(), surfaces_.front()->height()};
  return true;
}

bool WaylandSaverWindow::surfaceOrigin(wl_surface* surface, int& x, int& y) const {
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    if (surfaces_[i]->surface() != surface) continue;
    const Area area = surfaceArea(i);
    x = area.x / scale_ + layoutLeft_;
    y = area.y / scale_ + layoutTop_;
    return true;
  }
  return false;
}

void WaylandSaverWindow::swapBuffers() {
  if (!shown_) {
    shown_ = true;
    for (auto& surface : surfaces_)
      if (std::find(sceneSurfaces_.begin(), sceneSurfaces_.end(), surface.get()) == sceneSurfaces_.end())
        surface->showBlack();
  }
  if (direct_) {
    SaverSurface* surface = sceneSurfaces_.front();
    if (surface->ready()) {
      surface->requestFrame();
      surface->gl()->swap();
    }
  } else {
    showSpan();
  }
  wl_display_flush(client_.display());
}

void WaylandSaverWindow::showMirrors() {
  const Area primary = primaryArea();
  for (auto& mirror : mirrors_) {
    if (!mirror->configured() || !mirror->ready() || !mirror->attachGl(egl_) || !mirror->gl()->makeCurrent()) continue;
    span_.copyTo(primary.x, primary.y, primary.width, primary.height, mirror->width(), mirror->height());
    mirror->requestFrame();
    mirror->gl()->swap();
  }
}

void WaylandSaverWindow::showSpan() {
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    SaverSurface* surface = surfaces_[i].get();
    if (!surface->ready() || surface->gl() == nullptr ||
        std::find(sceneSurfaces_.begin(), sceneSurfaces_.end(), surface) == sceneSurfaces_.end())
      continue;
    if (!surface->gl()->makeCurrent()) continue;
    const Area area = surfaceArea(i);
    span_.copyTo(area.x - glArea_.x, area.y - glArea_.y, area.width, area.height);
    surface->requestFrame();
    surface->gl()->swap();
  }
  showMirrors();
  sceneSurfaces_.front()->gl()->makeCurrent();
  span_.drawInto();
}

void WaylandSaverWindow::destroyGlWindow() {
  if (egl_.created() && !sceneSurfaces_.empty()) sceneSurfaces_.front()->gl()->makeCurrent();
  span_.destroy();
  sceneSurfaces_.clear();
  mirrors_.clear();
  surfaces_.clear();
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
