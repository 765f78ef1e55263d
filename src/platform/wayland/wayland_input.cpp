// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_input.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/seam/messages.h"

namespace skid::platform {
namespace {

void ignoreKeyboardEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void ignoreKeyboardLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void ignoreRepeat(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
void ignorePointerLeave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
void ignoreAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void ignoreFrame(void*, wl_pointer*) {}
void ignoreAxisSource(void*, wl_pointer*, std::uint32_t) {}
void ignoreAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void ignoreAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void ignoreAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

// The locale whose compose table the user's other programs use.
const char* userLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

}  // namespace

WaylandInput::WaylandInput(WaylandClient& client, const WaylandSaverWindow* window)
    : window_(window), xkb_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  if (xkb_ != nullptr) {
    composeTable_ = xkb_compose_table_new_from_locale(xkb_, userLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (composeTable_ != nullptr) compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
  }
  static const wl_seat_listener listener = {capabilities, [](void*, wl_seat*, const char*) {}};
  if (client.seat() != nullptr) {
    wl_seat_add_listener(client.seat(), &listener, this);
    client.roundtrip(1000);
  }
}

WaylandInput::~WaylandInput() {
  if (keyboard_ != nullptr) wl_keyboard_release(keyboard_);
  if (pointer_ != nullptr) wl_pointer_release(pointer_);
  forgetKeymap();
  if (compose_ != nullptr) xkb_compose_state_unref(compose_);
  if (composeTable_ != nullptr) xkb_compose_table_unref(composeTable_);
  if (xkb_ != nullptr) xkb_context_unref(xkb_);
}

void WaylandInput::forgetKeymap() {
  if (keyState_ != nullptr) xkb_state_unref(keyState_);
  if (keymap_ != nullptr) xkb_keymap_unref(keymap_);
  keyState_ = nullptr;
  keymap_ = nullptr;
}

// Devices come and go (a mouse plugged in, a virtual keyboard made and gone);
// a device that left takes its object with it.
void WaylandInput::capabilities(void* data, wl_seat* seat, std::uint32_t caps) {
  auto* self = static_cast<WaylandInput*>(data);
  const bool keyboard = (caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  if (keyboard && self->keyboard_ == nullptr) {
    static const wl_keyboard_listener keyboardListener = {keymap, ignoreKeyboardEnter, ignoreKeyboardLeave,
                                                          key,    modifiers,           ignoreRepeat};
    self->keyboard_ = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(self->keyboard_, &keyboardListener, self);
  } else if (!keyboard && self->keyboard_ != nullptr) {
    wl_keyboard_release(self->keyboard_);
    self->keyboard_ = nullptr;
  }
  const bool pointer = (caps & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (pointer && self->pointer_ == nullptr) {
    static const wl_pointer_listener pointerListener = {enter,
                                                        ignorePointerLeave,
                                                        motion,
                                                        button,
                                                        ignoreAxis,
                                                        ignoreFrame,
                                                        ignoreAxisSource,
                                                        ignoreAxisStop,
                                                        ignoreAxisDiscrete,
                                                        ignoreAxisValue120};
    self->pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(self->pointer_, &pointerListener, self);
  } else if (!pointer && self->pointer_ != nullptr) {
    wl_pointer_release(self->pointer_);
    self->pointer_ = nullptr;
  }
}

// The keymap tells which key is Escape or Q on the user's layout, as the
// window's close keys are on X11.
void WaylandInput::keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
  auto* self = static_cast<WaylandInput*>(data);
  self->forgetKeymap();
  void* text = MAP_FAILED;
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && self->xkb_ != nullptr && size > 0)
    text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (text == MAP_FAILED) return;
  // The compositor's string ends with a zero byte inside size; a hostile one
  // without it is bounded by size all the same.
  self->keymap_ = xkb_keymap_new_from_buffer(self->xkb_, static_cast<const char*>(text),
                                             strnlen(static_cast<const char*>(text), size), XKB_KEYMAP_FORMAT_TEXT_V1,
                                             XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (self->keymap_ != nullptr) self->keyState_ = xkb_state_new(self->keymap_);
}

void WaylandInput::modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                             std::uint32_t locked, std::uint32_t group) {
  auto* self = static_cast<WaylandInput*>(data);
  if (self->keyState_ != nullptr) xkb_state_update_mask(self->keyState_, depressed, latched, locked, 0, 0, group);
}

bool WaylandInput::isCloseKey(std::uint32_t key) const {
  if (keyState_ == nullptr) return false;
  // Wayland numbers keys as the kernel does; XKB's numbers start 8 higher.
  const xkb_keysym_t symbol = xkb_state_key_get_one_sym(keyState_, key + 8);
  return symbol == XKB_KEY_Escape || symbol == XKB_KEY_q || symbol == XKB_KEY_Q;
}

// The text a key types passes through a small buffer on the stack, wiped before
// it goes: it may be part of the password. A dead key or the first keys of a
// compose sequence type nothing yet; the key that ends the sequence types what
// the sequence makes, and one that breaks it off types nothing.
void WaylandInput::passToLock(std::uint32_t key) {
  if (keyState_ == nullptr) return;
  const xkb_keycode_t code = key + 8;
  xkb_keysym_t symbol = xkb_state_key_get_one_sym(keyState_, code);
  const bool control = xkb_state_mod_name_is_active(keyState_, XKB_MOD_NAME_CTRL, XKB_STATE_MODS_EFFECTIVE) > 0;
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
    length = xkb_state_key_get_utf8(keyState_, code, text, sizeof text);
  }
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) text[0] = '\0';
  lockKeys_->pressed(symbol, control, text);
  explicit_bzero(text, sizeof text);
}

void WaylandInput::key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state) {
  auto* self = static_cast<WaylandInput*>(data);
  if (state != WL_KEYBOARD_KEY_STATE_PRESSED) return;
  if (self->lockKeys_ != nullptr) {
    self->passToLock(key);
    return;
  }
  if (self->fullScreen() || self->isCloseKey(key)) postQuit(0);
}

void WaylandInput::enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                         wl_fixed_t y) {
  auto* self = static_cast<WaylandInput*>(data);
  self->pointerSurface_ = surface;
  if (!self->fullScreen()) return;
  wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
  if (self->lockKeys_ == nullptr) self->pointerAt(x, y);
}

void WaylandInput::motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto* self = static_cast<WaylandInput*>(data);
  if (self->fullScreen() && self->lockKeys_ == nullptr) self->pointerAt(x, y);
}

void WaylandInput::button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
  auto* self = static_cast<WaylandInput*>(data);
  if (self->fullScreen() && self->lockKeys_ == nullptr && state == WL_POINTER_BUTTON_STATE_PRESSED) postQuit(0);
}

// Surface positions become layout positions, so moving from one output's
// surface to the next is no jump.
void WaylandInput::pointerAt(wl_fixed_t x, wl_fixed_t y) {
  int originX = 0;
  int originY = 0;
  if (window_ == nullptr || !window_->surfaceOrigin(pointerSurface_, originX, originY)) return;
  if (slack_.movedFarEnough(originX + wl_fixed_to_int(x), originY + wl_fixed_to_int(y))) postQuit(0);
}

}  // namespace skid::platform
