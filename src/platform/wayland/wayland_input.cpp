// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/wayland_input.h"

#include <algorithm>
#include <cstdlib>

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
void ignoreTouchUp(void*, wl_touch*, std::uint32_t, std::uint32_t, std::int32_t) {}
void ignoreTouchMotion(void*, wl_touch*, std::uint32_t, std::int32_t, wl_fixed_t, wl_fixed_t) {}
void ignoreTouchFrame(void*, wl_touch*) {}
void ignoreTouchCancel(void*, wl_touch*) {}
void ignoreTouchShape(void*, wl_touch*, std::int32_t, wl_fixed_t, wl_fixed_t) {}
void ignoreTouchOrientation(void*, wl_touch*, std::int32_t, wl_fixed_t) {}

// The locale whose compose table the user's other programs use.
const char* userLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return "C";
}

// Devices made from a seat of version 3 or later are released, which the
// compositor hears of; older ones can only be forgotten.
template <typename Device>
void let(Device*& device, std::uint32_t seatVersion, void (*release)(Device*), void (*destroy)(Device*)) {
  if (device == nullptr) return;
  if (seatVersion >= 3) {
    release(device);
  } else {
    destroy(device);
  }
  device = nullptr;
}

}  // namespace

// One seat's devices, the data of their listeners.
struct WaylandInput::SeatDevices {
  SeatDevices(WaylandInput& owner, WaylandSeat& of) : input(owner), seat(of), keys(owner.xkb_, owner.composeTable_) {}
  ~SeatDevices() {
    let(keyboard, seat.version(), wl_keyboard_release, wl_keyboard_destroy);
    let(pointer, seat.version(), wl_pointer_release, wl_pointer_destroy);
    let(touch, seat.version(), wl_touch_release, wl_touch_destroy);
  }
  SeatDevices(const SeatDevices&) = delete;
  SeatDevices& operator=(const SeatDevices&) = delete;

  WaylandInput& input;
  WaylandSeat& seat;
  wl_keyboard* keyboard = nullptr;
  KeyboardKeys keys;
  wl_pointer* pointer = nullptr;
  wl_surface* pointerSurface = nullptr;
  wl_touch* touch = nullptr;
};

WaylandInput::WaylandInput(WaylandClient& client, const WaylandSaverWindow* window)
    : client_(client), window_(window), xkb_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  if (xkb_ != nullptr)
    composeTable_ = xkb_compose_table_new_from_locale(xkb_, userLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
  // The devices every seat told of at its bind are taken at once; those told
  // of later come with the compositor's events.
  for (const auto& seat : client.seats()) follow(*seat);
  client.onSeatAdded([this](WaylandSeat& seat) { follow(seat); });
  client.onSeatRemoved([this](WaylandSeat& seat) { forget(seat); });
  wl_display_flush(client.display());
}

WaylandInput::~WaylandInput() {
  client_.onSeatAdded({});
  client_.onSeatRemoved({});
  for (const auto& devices : seats_) devices->seat.onCapabilities({});
  seats_.clear();
  if (composeTable_ != nullptr) xkb_compose_table_unref(composeTable_);
  if (xkb_ != nullptr) xkb_context_unref(xkb_);
}

void WaylandInput::follow(WaylandSeat& seat) {
  seats_.push_back(std::make_unique<SeatDevices>(*this, seat));
  SeatDevices& devices = *seats_.back();
  seat.onCapabilities([this, &devices] { followCapabilities(devices); });
  followCapabilities(devices);
}

void WaylandInput::forget(const WaylandSeat& seat) {
  std::erase_if(seats_, [&seat](const auto& devices) { return &devices->seat == &seat; });
}

// Devices come and go (a mouse plugged in, a virtual keyboard made and gone);
// a kind of device that left takes its object with it.
void WaylandInput::followCapabilities(SeatDevices& devices) {
  const std::uint32_t caps = devices.seat.capabilities();
  wl_seat* seat = devices.seat.seat();
  const std::uint32_t version = devices.seat.version();
  const bool keyboard = (caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  if (keyboard && devices.keyboard == nullptr) {
    static const wl_keyboard_listener keyboardListener = {keymap, ignoreKeyboardEnter, ignoreKeyboardLeave,
                                                          key,    modifiers,           ignoreRepeat};
    devices.keyboard = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(devices.keyboard, &keyboardListener, &devices);
  } else if (!keyboard) {
    let(devices.keyboard, version, wl_keyboard_release, wl_keyboard_destroy);
  }
  const bool pointer = (caps & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (pointer && devices.pointer == nullptr) {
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
    devices.pointer = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(devices.pointer, &pointerListener, &devices);
  } else if (!pointer) {
    let(devices.pointer, version, wl_pointer_release, wl_pointer_destroy);
    devices.pointerSurface = nullptr;
  }
  const bool touch = (caps & WL_SEAT_CAPABILITY_TOUCH) != 0;
  if (touch && devices.touch == nullptr) {
    static const wl_touch_listener touchListener = {
        touchDown,         ignoreTouchUp,    ignoreTouchMotion,     ignoreTouchFrame,
        ignoreTouchCancel, ignoreTouchShape, ignoreTouchOrientation};
    devices.touch = wl_seat_get_touch(seat);
    wl_touch_add_listener(devices.touch, &touchListener, &devices);
  } else if (!touch) {
    let(devices.touch, version, wl_touch_release, wl_touch_destroy);
  }
}

void WaylandInput::keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
  static_cast<SeatDevices*>(data)->keys.takeKeymap(format, fd, size);
}

void WaylandInput::modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                             std::uint32_t locked, std::uint32_t group) {
  static_cast<SeatDevices*>(data)->keys.takeModifiers(depressed, latched, locked, group);
}

void WaylandInput::key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state) {
  auto* devices = static_cast<SeatDevices*>(data);
  const WaylandInput& self = devices->input;
  if (state != WL_KEYBOARD_KEY_STATE_PRESSED) return;
  if (self.lockKeys_ != nullptr) {
    devices->keys.passTo(*self.lockKeys_, key);
    return;
  }
  if (self.fullScreen() || devices->keys.isCloseKey(key)) postQuit(0);
}

void WaylandInput::enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                         wl_fixed_t y) {
  auto* devices = static_cast<SeatDevices*>(data);
  WaylandInput& self = devices->input;
  devices->pointerSurface = surface;
  if (!self.fullScreen()) return;
  wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
  if (self.lockKeys_ == nullptr) self.pointerAt(*devices, x, y);
}

void WaylandInput::motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto* devices = static_cast<SeatDevices*>(data);
  WaylandInput& self = devices->input;
  if (self.fullScreen() && self.lockKeys_ == nullptr) self.pointerAt(*devices, x, y);
}

void WaylandInput::button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
  const WaylandInput& self = static_cast<SeatDevices*>(data)->input;
  if (self.fullScreen() && self.lockKeys_ == nullptr && state == WL_POINTER_BUTTON_STATE_PRESSED) postQuit(0);
}

// A touch ends the full-screen saver as a click does.
void WaylandInput::touchDown(void* data, wl_touch*, std::uint32_t, std::uint32_t, wl_surface*, std::int32_t, wl_fixed_t,
                             wl_fixed_t) {
  const WaylandInput& self = static_cast<SeatDevices*>(data)->input;
  if (self.fullScreen() && self.lockKeys_ == nullptr) postQuit(0);
}

// Surface positions become layout positions, so moving from one output's
// surface to the next is no jump.
void WaylandInput::pointerAt(const SeatDevices& devices, wl_fixed_t x, wl_fixed_t y) {
  int originX = 0;
  int originY = 0;
  if (window_ == nullptr || !window_->surfaceOrigin(devices.pointerSurface, originX, originY)) return;
  if (slack_.movedFarEnough(originX + wl_fixed_to_int(x), originY + wl_fixed_to_int(y))) postQuit(0);
}

}  // namespace skid::platform
