#include "platform/wayland/wayland_input.h"

#include <linux/input-event-codes.h>
#include <unistd.h>

#include "platform/messages.h"

namespace skid::platform {
namespace {

void ignoreKeyboardEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void ignoreKeyboardLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void ignoreModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void ignoreRepeat(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
void ignorePointerLeave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
void ignoreAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void ignoreFrame(void*, wl_pointer*) {}
void ignoreAxisSource(void*, wl_pointer*, std::uint32_t) {}
void ignoreAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void ignoreAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void ignoreAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

}  // namespace

WaylandInput::WaylandInput(WaylandClient& client, const WaylandSaverWindow& window) : window_(window) {
  static const wl_seat_listener listener = {capabilities, [](void*, wl_seat*, const char*) {}};
  if (client.seat() != nullptr) {
    wl_seat_add_listener(client.seat(), &listener, this);
    client.roundtrip(1000);
  }
}

WaylandInput::~WaylandInput() {
  if (keyboard_ != nullptr) wl_keyboard_release(keyboard_);
  if (pointer_ != nullptr) wl_pointer_release(pointer_);
}

// Devices come and go (a mouse plugged in, a virtual keyboard made and gone);
// a device that left takes its object with it.
void WaylandInput::capabilities(void* data, wl_seat* seat, std::uint32_t caps) {
  auto* self = static_cast<WaylandInput*>(data);
  const bool keyboard = (caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  if (keyboard && self->keyboard_ == nullptr) {
    static const wl_keyboard_listener keyboardListener = {keymap,          ignoreKeyboardEnter, ignoreKeyboardLeave,
                                                          key,             ignoreModifiers,     ignoreRepeat};
    self->keyboard_ = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(self->keyboard_, &keyboardListener, self);
  } else if (!keyboard && self->keyboard_ != nullptr) {
    wl_keyboard_release(self->keyboard_);
    self->keyboard_ = nullptr;
  }
  const bool pointer = (caps & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (pointer && self->pointer_ == nullptr) {
    static const wl_pointer_listener pointerListener = {
        enter,          ignorePointerLeave, motion, button, ignoreAxis, ignoreFrame, ignoreAxisSource,
        ignoreAxisStop, ignoreAxisDiscrete, ignoreAxisValue120};
    self->pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(self->pointer_, &pointerListener, self);
  } else if (!pointer && self->pointer_ != nullptr) {
    wl_pointer_release(self->pointer_);
    self->pointer_ = nullptr;
  }
}

// The keys are read by their place on the keyboard, which needs no keymap.
void WaylandInput::keymap(void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) { close(fd); }

void WaylandInput::key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
                       std::uint32_t state) {
  auto* self = static_cast<WaylandInput*>(data);
  if (state != WL_KEYBOARD_KEY_STATE_PRESSED) return;
  if (self->window_.fullScreen() || key == KEY_ESC || key == KEY_Q) postQuit(0);
}

void WaylandInput::enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                         wl_fixed_t y) {
  auto* self = static_cast<WaylandInput*>(data);
  self->pointerSurface_ = surface;
  if (!self->window_.fullScreen()) return;
  wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
  self->pointerAt(x, y);
}

void WaylandInput::motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto* self = static_cast<WaylandInput*>(data);
  if (self->window_.fullScreen()) self->pointerAt(x, y);
}

void WaylandInput::button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
  auto* self = static_cast<WaylandInput*>(data);
  if (self->window_.fullScreen() && state == WL_POINTER_BUTTON_STATE_PRESSED) postQuit(0);
}

// Surface positions become layout positions, so moving from one output's
// surface to the next is no jump.
void WaylandInput::pointerAt(wl_fixed_t x, wl_fixed_t y) {
  int originX = 0;
  int originY = 0;
  if (!window_.surfaceOrigin(pointerSurface_, originX, originY)) return;
  if (slack_.movedFarEnough(originX + wl_fixed_to_int(x), originY + wl_fixed_to_int(y))) postQuit(0);
}

}  // namespace skid::platform
