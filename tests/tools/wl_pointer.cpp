// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-wlpointer: what the Wayland test scripts need of a pointer on a
// compositor without input devices: a move, or a click, through the wlroots
// virtual pointer; or a pointer held plugged in until the tool is ended, as a
// mouse is on a real machine before any program starts.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

constexpr const char* kUsage =
    "Usage: skidplane-wlpointer move DX DY\n"
    "       skidplane-wlpointer click\n"
    "       skidplane-wlpointer hold\n"
    "Move and click first nudge the pointer by one pixel, so that the surface\n"
    "under it has the pointer's focus before the move or the click. Hold keeps\n"
    "a pointer plugged in, doing nothing, until it is ended.\n";

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr)
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}
void globalRemove(void*, wl_registry*, std::uint32_t) {}

std::uint32_t now() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Gives the compositor and the clients time to hear of the new device and of
// each step.
void settle(wl_display* display) {
  wl_display_roundtrip(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

}  // namespace

int main(int argc, char** argv) {
  const bool move = argc == 4 && std::strcmp(argv[1], "move") == 0;
  const bool click = argc == 2 && std::strcmp(argv[1], "click") == 0;
  const bool hold = argc == 2 && std::strcmp(argv[1], "hold") == 0;
  if (!move && !click && !hold) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fputs("skidplane-wlpointer: no Wayland compositor\n", stderr);
    return 1;
  }
  Globals globals;
  static const wl_registry_listener listener = {global, globalRemove};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) {
    std::fputs("skidplane-wlpointer: the compositor offers no virtual pointer\n", stderr);
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  if (hold) {
    // Until a signal ends the tool or the compositor goes.
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
  }
  settle(display);
  zwlr_virtual_pointer_v1_motion(pointer, now(), wl_fixed_from_int(1), wl_fixed_from_int(1));
  zwlr_virtual_pointer_v1_frame(pointer);
  settle(display);
  if (move) {
    zwlr_virtual_pointer_v1_motion(pointer, now(), wl_fixed_from_int(std::atoi(argv[2])),
                                   wl_fixed_from_int(std::atoi(argv[3])));
    zwlr_virtual_pointer_v1_frame(pointer);
  } else {
    zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
  }
  wl_display_roundtrip(display);
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
  if (globals.seat != nullptr) wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return 0;
}
