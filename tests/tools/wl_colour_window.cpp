// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-wlcolour RRGGBB [--inhibit-idle]: an ordinary window asking to be
// full screen, all of one colour, for the scripts to see on the ground when the
// saver takes the screen. Redrawn at whatever size the compositor gives it; runs
// until killed. With --inhibit-idle it holds an idle inhibitor on its surface,
// as a video player does while it plays.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

struct Window {
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  xdg_wm_base* wmBase = nullptr;
  zwp_idle_inhibit_manager_v1* inhibitManager = nullptr;
  wl_surface* surface = nullptr;
  std::uint32_t colour = 0;
  int width = 0;
  int height = 0;
  bool closed = false;
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  auto* window = static_cast<Window*>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0)
    window->compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
  else if (std::strcmp(interface, wl_shm_interface.name) == 0)
    window->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
    window->wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
  else if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0)
    window->inhibitManager = static_cast<zwp_idle_inhibit_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
}
void globalRemove(void*, wl_registry*, std::uint32_t) {}

void ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }

// One buffer of the window's size, filled with the colour.
void draw(Window& window) {
  const int width = window.width > 0 ? window.width : 640;
  const int height = window.height > 0 ? window.height : 480;
  const int stride = width * 4;
  const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  const int fd = memfd_create("skidplane-wlcolour", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) std::exit(1);
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) std::exit(1);
  auto* pixels = static_cast<std::uint32_t*>(memory);
  for (std::size_t i = 0; i < size / 4; ++i) pixels[i] = 0xff000000u | window.colour;
  munmap(memory, size);
  wl_shm_pool* pool = wl_shm_create_pool(window.shm, fd, static_cast<std::int32_t>(size));
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_surface_attach(window.surface, buffer, 0, 0);
  wl_surface_damage(window.surface, 0, 0, width, height);
  wl_surface_commit(window.surface);
}

void surfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
  xdg_surface_ack_configure(surface, serial);
  draw(*static_cast<Window*>(data));
}
void toplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*) {
  auto* window = static_cast<Window*>(data);
  window->width = width;
  window->height = height;
}
void toplevelClose(void* data, xdg_toplevel*) { static_cast<Window*>(data)->closed = true; }
void toplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void toplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}

}  // namespace

int main(int argc, char** argv) {
  const bool inhibitIdle = argc == 3 && std::strcmp(argv[2], "--inhibit-idle") == 0;
  if ((argc != 2 && !inhibitIdle) || std::strlen(argv[1]) != 6) {
    std::fputs("Usage: skidplane-wlcolour RRGGBB [--inhibit-idle]\n", stderr);
    return 2;
  }
  Window window;
  window.colour = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 16));
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fputs("skidplane-wlcolour: no Wayland compositor\n", stderr);
    return 1;
  }
  static const wl_registry_listener registryListener = {global, globalRemove};
  wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &window);
  wl_display_roundtrip(display);
  if (window.compositor == nullptr || window.shm == nullptr || window.wmBase == nullptr) {
    std::fputs("skidplane-wlcolour: the compositor offers no windows\n", stderr);
    return 1;
  }
  static const xdg_wm_base_listener baseListener = {ping};
  xdg_wm_base_add_listener(window.wmBase, &baseListener, nullptr);
  window.surface = wl_compositor_create_surface(window.compositor);
  xdg_surface* surface = xdg_wm_base_get_xdg_surface(window.wmBase, window.surface);
  static const xdg_surface_listener surfaceListener = {surfaceConfigure};
  xdg_surface_add_listener(surface, &surfaceListener, &window);
  xdg_toplevel* toplevel = xdg_surface_get_toplevel(surface);
  static const xdg_toplevel_listener toplevelListener = {toplevelConfigure, toplevelClose, toplevelBounds,
                                                         toplevelCapabilities};
  xdg_toplevel_add_listener(toplevel, &toplevelListener, &window);
  xdg_toplevel_set_title(toplevel, "marker");
  xdg_toplevel_set_fullscreen(toplevel, nullptr);
  if (inhibitIdle) {
    if (window.inhibitManager == nullptr) {
      std::fputs("skidplane-wlcolour: the compositor offers no idle inhibitor\n", stderr);
      return 1;
    }
    zwp_idle_inhibit_manager_v1_create_inhibitor(window.inhibitManager, window.surface);
  }
  wl_surface_commit(window.surface);
  while (!window.closed && wl_display_dispatch(display) >= 0) {
  }
  wl_display_disconnect(display);
  return 0;
}
