// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The seat's keyboard and pointer while the saver runs. Over the full-screen
// saver a key, a button or the pointer leaving a small square ends it and the
// pointer is hidden; in an ordinary window Escape or Q closes it. Once the
// session is locked, keys go to the password prompt and nothing ends the saver.
#pragma once
#include <wayland-client.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include "host/pointer_slack.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_saver_window.h"

namespace skid::platform {

// Where keys go while the session is locked.
class LockKeys {
 public:
  virtual ~LockKeys() = default;
  // symbol: the key as the user's layout names it; text: what it types (empty
  // for keys that type nothing), gone after the call.
  virtual void pressed(xkb_keysym_t symbol, bool control, const char* text) = 0;
};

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
  static void capabilities(void* data, wl_seat* seat, std::uint32_t caps);
  static void key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state);
  static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size);
  static void modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                        std::uint32_t locked, std::uint32_t group);
  bool fullScreen() const { return window_ == nullptr || window_->fullScreen(); }
  bool isCloseKey(std::uint32_t key) const;
  void passToLock(std::uint32_t key);
  void forgetKeymap();
  static void enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                    wl_fixed_t y);
  static void motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y);
  static void button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
  void pointerAt(wl_fixed_t x, wl_fixed_t y);

  const WaylandSaverWindow* window_;
  wl_keyboard* keyboard_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  wl_surface* pointerSurface_ = nullptr;
  skid::PointerSlack slack_;
  xkb_context* xkb_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* keyState_ = nullptr;
  // Dead keys and compose sequences, as the user's locale writes them; null
  // where the locale has no compose table.
  xkb_compose_table* composeTable_ = nullptr;
  xkb_compose_state* compose_ = nullptr;
  LockKeys* lockKeys_ = nullptr;
};

}  // namespace skid::platform
