// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// One seat of the compositor and the kinds of device it has now. The compositor
// names a seat's devices once, right after the seat is bound, and again only
// when the set of kinds changes; so the seat listens from its bind on, and
// whoever wants its devices later reads what it heard then. A keyboard plugged
// in long before the saver started is the common case, not the rare one.
#pragma once
#include <wayland-client.h>

#include <cstdint>
#include <functional>

namespace skid::platform {

class WaylandSeat {
 public:
  WaylandSeat(wl_registry* registry, std::uint32_t name, std::uint32_t offeredVersion);
  ~WaylandSeat();
  WaylandSeat(const WaylandSeat&) = delete;
  WaylandSeat& operator=(const WaylandSeat&) = delete;

  wl_seat* seat() const { return seat_; }
  std::uint32_t globalName() const { return globalName_; }
  std::uint32_t version() const { return version_; }
  // WL_SEAT_CAPABILITY_* bits, as last told.
  std::uint32_t capabilities() const { return capabilities_; }
  // Called whenever the compositor tells the capabilities again; empty to stop.
  void onCapabilities(std::function<void()> told) { told_ = std::move(told); }

 private:
  static void capabilitiesTold(void* data, wl_seat*, std::uint32_t capabilities);

  wl_seat* seat_;
  std::uint32_t globalName_;
  std::uint32_t version_;
  std::uint32_t capabilities_ = 0;
  std::function<void()> told_;
};

}  // namespace skid::platform
