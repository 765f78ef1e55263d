// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What the keys of one keyboard mean: its keymap as the compositor sent it, the
// modifiers held, and the dead keys and compose sequences of the user's locale.
#pragma once
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>

namespace skid::platform {

// Where keys go while the session is locked.
class LockKeys {
 public:
  virtual ~LockKeys() = default;
  // symbol: the key as the user's layout names it; text: what it types (empty
  // for keys that type nothing), gone after the call.
  virtual void pressed(xkb_keysym_t symbol, bool control, const char* text) = 0;
};

class KeyboardKeys {
 public:
  // context, composeTable: shared by every keyboard, outliving it; either may be
  // null (no keymap can be read, or the locale has no compose table).
  KeyboardKeys(xkb_context* context, xkb_compose_table* composeTable);
  ~KeyboardKeys();
  KeyboardKeys(const KeyboardKeys&) = delete;
  KeyboardKeys& operator=(const KeyboardKeys&) = delete;

  // The wl_keyboard's keymap event: takes the file descriptor over.
  void takeKeymap(std::uint32_t format, std::int32_t fd, std::uint32_t size);
  void takeModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group);
  // key: as Wayland numbers it. Escape or Q on the user's layout.
  bool isCloseKey(std::uint32_t key) const;
  // Hands what the key types to keys; nothing before a keymap came.
  void passTo(LockKeys& keys, std::uint32_t key);

 private:
  void forgetKeymap();

  xkb_context* context_;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  xkb_compose_state* compose_ = nullptr;
};

}  // namespace skid::platform
