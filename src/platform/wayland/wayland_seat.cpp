// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_seat.h"

#include <algorithm>

namespace skid::platform {
namespace {
// wl_seat 5 has the release requests and the pointer's frames the input uses.
constexpr std::uint32_t kSeatVersion = 5;
}  // namespace

WaylandSeat::WaylandSeat(wl_registry* registry, std::uint32_t name, std::uint32_t offeredVersion)
    : seat_(nullptr), globalName_(name), version_(std::min(offeredVersion, kSeatVersion)) {
  seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, version_));
  static const wl_seat_listener listener = {capabilitiesTold, [](void*, wl_seat*, const char*) {}};
  wl_seat_add_listener(seat_, &listener, this);
}

WaylandSeat::~WaylandSeat() {
  if (version_ >= WL_SEAT_RELEASE_SINCE_VERSION) {
    wl_seat_release(seat_);
  } else {
    wl_seat_destroy(seat_);
  }
}

void WaylandSeat::capabilitiesTold(void* data, wl_seat*, std::uint32_t capabilities) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->capabilities_ = capabilities;
  if (self->told_) self->told_();
}

}  // namespace skid::platform
