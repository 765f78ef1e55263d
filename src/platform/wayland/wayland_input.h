// The seat's keyboard and pointer while the saver runs. Over the full-screen
// saver a key, a button or the pointer leaving a small square ends it and the
// pointer is hidden; in an ordinary window Escape or Q closes it.
#pragma once
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "host/pointer_slack.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/wayland_saver_window.h"

namespace skid::platform {

class WaylandInput {
 public:
  WaylandInput(WaylandClient& client, const WaylandSaverWindow& window);
  ~WaylandInput();
  WaylandInput(const WaylandInput&) = delete;
  WaylandInput& operator=(const WaylandInput&) = delete;

 private:
  static void capabilities(void* data, wl_seat* seat, std::uint32_t caps);
  static void key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state);
  static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size);
  static void modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                        std::uint32_t locked, std::uint32_t group);
  bool isCloseKey(std::uint32_t key) const;
  void forgetKeymap();
  static void enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                    wl_fixed_t y);
  static void motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y);
  static void button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
  void pointerAt(wl_fixed_t x, wl_fixed_t y);

  const WaylandSaverWindow& window_;
  wl_keyboard* keyboard_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  wl_surface* pointerSurface_ = nullptr;
  skid::PointerSlack slack_;
  xkb_context* xkb_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* keyState_ = nullptr;
};

}  // namespace skid::platform
