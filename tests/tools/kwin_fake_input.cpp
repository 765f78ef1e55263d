// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-kwininput: a keyboard and a pointer on KWin, which has no virtual
// keyboard or pointer of the wlroots kind but its own fake input (offered when
// KWin runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). The device lives as long
// as this program, so a script starts it before the program under test, as a
// real machine's devices exist before any program, and then sends it commands.
#include <linux/input-event-codes.h>
#include <poll.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "fake-input-client-protocol.h"

namespace {

constexpr const char* kUsage =
    "Usage: skidplane-kwininput\n"
    "Makes a keyboard and a pointer through KWin's fake input and prints \"ready\"\n"
    "once the seat has them. Then reads commands, one a line, from standard input,\n"
    "and prints \"done COMMAND\" once KWin has taken each:\n"
    "  key          presses and releases the space bar\n"
    "  move DX DY   moves the pointer by DX, DY pixels\n"
    "It ends, and the devices with it, at the end of its input.\n";

// How long KWin may take to give the seat the new devices.
constexpr int kDeviceWaitMs = 10000;

struct Globals {
  org_kde_kwin_fake_input* input = nullptr;
  wl_seat* seat = nullptr;
  std::uint32_t capabilities = 0;
};

void seatCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
  static_cast<Globals*>(data)->capabilities = capabilities;
}
void seatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {seatCapabilities, seatName};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && globals->input == nullptr) {
    globals->input = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, version < 4 ? version : 4));
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    wl_seat_add_listener(globals->seat, &kSeatListener, globals);
  }
}
void globalRemove(void*, wl_registry*, std::uint32_t) {}

// Waits, within the bound, until the seat announces both a keyboard and a
// pointer: input sent before the seat has the device is lost.
bool waitForDevices(wl_display* display, const Globals& globals) {
  constexpr std::uint32_t wanted = WL_SEAT_CAPABILITY_KEYBOARD | WL_SEAT_CAPABILITY_POINTER;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeviceWaitMs);
  while ((globals.capabilities & wanted) != wanted) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
    wl_display_flush(display);
    pollfd events{wl_display_get_fd(display), POLLIN, 0};
    if (poll(&events, 1, static_cast<int>(left)) > 0) {
      if (wl_display_read_events(display) != 0) return false;
    } else {
      wl_display_cancel_read(display);
    }
    if (wl_display_dispatch_pending(display) < 0) return false;
  }
  return true;
}

// One command line; false when it is none of the commands.
bool send(org_kde_kwin_fake_input* input, const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command == "key" && words.eof()) {
    org_kde_kwin_fake_input_keyboard_key(input, KEY_SPACE, 1);
    org_kde_kwin_fake_input_keyboard_key(input, KEY_SPACE, 0);
    return true;
  }
  int dx = 0;
  int dy = 0;
  if (command == "move" && (words >> dx >> dy) && (words >> std::ws).eof()) {
    org_kde_kwin_fake_input_pointer_motion(input, wl_fixed_from_int(dx), wl_fixed_from_int(dy));
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fputs("skidplane-kwininput: no Wayland compositor\n", stderr);
    return 1;
  }
  Globals globals;
  static const wl_registry_listener listener = {global, globalRemove};
  wl_registry_add_listener(wl_display_get_registry(display), &listener, &globals);
  wl_display_roundtrip(display);
  wl_display_roundtrip(display);  // the seat's first capabilities
  if (globals.input == nullptr || globals.seat == nullptr || org_kde_kwin_fake_input_get_version(globals.input) < 4) {
    std::fputs("skidplane-kwininput: the compositor offers no fake input\n", stderr);
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(globals.input, "skidplane tests", "input for the saver's tests");
  if (!waitForDevices(display, globals)) {
    std::fprintf(stderr, "skidplane-kwininput: the seat had no keyboard and pointer %d ms after the fake input\n",
                 kDeviceWaitMs);
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!send(globals.input, line)) {
      std::fprintf(stderr, "skidplane-kwininput: unknown command \"%s\"\n", line.c_str());
      return 2;
    }
    if (wl_display_roundtrip(display) < 0) {
      std::fputs("skidplane-kwininput: the compositor went away\n", stderr);
      return 1;
    }
    std::cout << "done " << line << std::endl;
  }
  org_kde_kwin_fake_input_destroy(globals.input);
  wl_display_disconnect(display);
  return 0;
}
