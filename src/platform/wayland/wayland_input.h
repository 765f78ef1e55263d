// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The keyboards, pointers and touch screens of every seat while the saver runs,
// those that were there before it started as much as those plugged in later.
// Over the full-screen saver a key, a button, a touch or the pointer leaving a
// small square ends it and the pointer is hidden; in an ordinary window Escape
// or Q closes it. Once the session is locked, keys go to the password prompt
// and nothing ends the saver.
#pragma once
#include <wayland-client.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <vector>

#include "host/pointer_slack.h"
#include "platform/wayland/keyboard_keys.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_saver_window.h"

namespace skid::platform {

class WaylandInput {
 public:
  // window: null for a lock without the saver, whose keys are all the
  // password's from the start.
  WaylandInput(WaylandClient& client, const WaylandSaverWindow* window);
  ~WaylandInput();
  WaylandInput(const WaylandInput&) = delete;
  WaylandInput& operator=(const WaylandInput&) = delete;

  // From now on keys go to keys, and neither they nor the pointer end the saver.
  void lockKeys(LockKeys* keys) { lockKeys_ = keys; }

 private:
  struct SeatDevices;

  void follow(WaylandSeat& seat);
  void forget(const WaylandSeat& seat);
  void followCapabilities(SeatDevices& devices);
  bool fullScreen() const { return window_ == nullptr || window_->fullScreen(); }
  void pointerAt(const SeatDevices& devices, wl_fixed_t x, wl_fixed_t y);
  static void key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state);
  static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size);
  static void modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                        std::uint32_t locked, std::uint32_t group);
  static void enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                    wl_fixed_t y);
  static void motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y);
  static void button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
  static void touchDown(void* data, wl_touch*, std::uint32_t, std::uint32_t, wl_surface*, std::int32_t, wl_fixed_t,
                        wl_fixed_t);

  WaylandClient& client_;
  const WaylandSaverWindow* window_;
  skid::PointerSlack slack_;
  xkb_context* xkb_ = nullptr;
  // Dead keys and compose sequences, as the user's locale writes them; null
  // where the locale has no compose table.
  xkb_compose_table* composeTable_ = nullptr;
  std::vector<std::unique_ptr<SeatDevices>> seats_;
  LockKeys* lockKeys_ = nullptr;
};

}  // namespace skid::platform
