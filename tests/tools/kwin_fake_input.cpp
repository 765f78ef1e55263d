// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-kwininput: a key or a pointer move on KWin, which has no virtual
// keyboard or pointer of the wlroots kind but its own fake input (offered when
// KWin runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1).
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "fake-input-client-protocol.h"

namespace {

constexpr const char* kUsage =
    "Usage: skidplane-kwininput key\n"
    "       skidplane-kwininput move DX DY\n";

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0) return;
  *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
      wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, version < 4 ? version : 4));
}
void globalRemove(void*, wl_registry*, std::uint32_t) {}

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace

int main(int argc, char** argv) {
  const bool key = argc == 2 && std::strcmp(argv[1], "key") == 0;
  const bool move = argc == 4 && std::strcmp(argv[1], "move") == 0;
  if (!key && !move) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fputs("skidplane-kwininput: no Wayland compositor\n", stderr);
    return 1;
  }
  org_kde_kwin_fake_input* input = nullptr;
  static const wl_registry_listener listener = {global, globalRemove};
  wl_registry_add_listener(wl_display_get_registry(display), &listener, &input);
  wl_display_roundtrip(display);
  if (input == nullptr || (key && org_kde_kwin_fake_input_get_version(input) < 4)) {
    std::fputs("skidplane-kwininput: the compositor offers no fake input\n", stderr);
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(input, "skidplane tests", "input for the saver's tests");
  // KWin makes the device when the client binds; the clients hear of it a
  // moment later, and input before that is lost.
  wl_display_roundtrip(display);
  pause(1500);
  if (key) {
    org_kde_kwin_fake_input_keyboard_key(input, KEY_SPACE, 1);
    wl_display_roundtrip(display);
    pause(50);
    org_kde_kwin_fake_input_keyboard_key(input, KEY_SPACE, 0);
  } else {
    org_kde_kwin_fake_input_pointer_motion(input, wl_fixed_from_int(std::atoi(argv[2])),
                                           wl_fixed_from_int(std::atoi(argv[3])));
  }
  wl_display_roundtrip(display);
  pause(300);
  org_kde_kwin_fake_input_destroy(input);
  wl_display_disconnect(display);
  return 0;
}
