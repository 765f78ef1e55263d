// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/keyboard_keys.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstring>

namespace skid::platform {

KeyboardKeys::KeyboardKeys(xkb_context* context, xkb_compose_table* composeTable) : context_(context) {
  if (composeTable != nullptr) compose_ = xkb_compose_state_new(composeTable, XKB_COMPOSE_STATE_NO_FLAGS);
}

KeyboardKeys::~KeyboardKeys() {
  forgetKeymap();
  if (compose_ != nullptr) xkb_compose_state_unref(compose_);
}

void KeyboardKeys::forgetKeymap() {
  if (state_ != nullptr) xkb_state_unref(state_);
  if (keymap_ != nullptr) xkb_keymap_unref(keymap_);
  state_ = nullptr;
  keymap_ = nullptr;
}

// The keymap tells which key is Escape or Q on the user's layout, as the
// window's close keys are on X11.
void KeyboardKeys::takeKeymap(std::uint32_t format, std::int32_t fd, std::uint32_t size) {
  forgetKeymap();
  void* text = MAP_FAILED;
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && context_ != nullptr && size > 0)
    text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (text == MAP_FAILED) return;
  // The compositor's string ends with a zero byte inside size; a hostile one
  // without it is bounded by size all the same.
  keymap_ = xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text),
                                       strnlen(static_cast<const char*>(text), size), XKB_KEYMAP_FORMAT_TEXT_V1,
                                       XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (keymap_ != nullptr) state_ = xkb_state_new(keymap_);
}

void KeyboardKeys::takeModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                                 std::uint32_t group) {
  if (state_ != nullptr) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

bool KeyboardKeys::isCloseKey(std::uint32_t key) const {
  if (state_ == nullptr) return false;
  // Wayland numbers keys as the kernel does; XKB's numbers start 8 higher.
  const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state_, key + 8);
  return symbol == XKB_KEY_Escape || symbol == XKB_KEY_q || symbol == XKB_KEY_Q;
}

// The text a key types passes through a small buffer on the stack, wiped before
// it goes: it may be part of the password. A dead key or the first keys of a
// compose sequence type nothing yet; the key that ends the sequence types what
// the sequence makes, and one that breaks it off types nothing.
void KeyboardKeys::passTo(LockKeys& keys, std::uint32_t key) {
  if (state_ == nullptr) return;
  const xkb_keycode_t code = key + 8;
  xkb_keysym_t symbol = xkb_state_key_get_one_sym(state_, code);
  const bool control = xkb_state_mod_name_is_active(state_, XKB_MOD_NAME_CTRL, XKB_STATE_MODS_EFFECTIVE) > 0;
  char text[64];
  int length = -1;
  const xkb_compose_status status =
      compose_ != nullptr && xkb_compose_state_feed(compose_, symbol) == XKB_COMPOSE_FEED_ACCEPTED
          ? xkb_compose_state_get_status(compose_)
          : XKB_COMPOSE_NOTHING;
  if (status == XKB_COMPOSE_COMPOSING) return;
  if (status == XKB_COMPOSE_CANCELLED) {
    xkb_compose_state_reset(compose_);
    return;
  }
  if (status == XKB_COMPOSE_COMPOSED) {
    symbol = xkb_compose_state_get_one_sym(compose_);
    length = xkb_compose_state_get_utf8(compose_, text, sizeof text);
    xkb_compose_state_reset(compose_);
  } else {
    length = xkb_state_key_get_utf8(state_, code, text, sizeof text);
  }
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) text[0] = '\0';
  keys.pressed(symbol, control, text);
  explicit_bzero(text, sizeof text);
}

}  // namespace skid::platform
