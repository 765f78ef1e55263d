// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The way out of the lock: keys typed into the secret buffer, the password
// checked by PAM off the drawing thread, and the prompt drawn over the scene.
#pragma once
#include <string>

#include "host/lock_prompt.h"
#include "platform/wayland/password_check.h"
#include "platform/wayland/secret_buffer.h"
#include "platform/seam/saver_window.h"
#include "platform/wayland/wayland_input.h"
#include "render/overlay_picture.h"

namespace skid::platform {

class Unlocker final : public LockKeys {
 public:
  Unlocker(std::string user, std::string service);

  void pressed(xkb_keysym_t symbol, bool control, const char* text) override;
  // Once a frame: takes the check's answer and lets the prompt fade. True once
  // the right password was typed.
  bool poll();
  // Over the scene just drawn in a window of window's size, centred on the part
  // primary shows, at scale pixels per logical unit. Needs the context current.
  void draw(const Area& window, const Area& primary, int scale);
  // What the prompt shows now, for a lock that draws it without OpenGL.
  const PromptView& view() const { return prompt_.view(); }
  // Frees the prompt's texture; needs the context current.
  void release() { overlay_.release(); }

 private:
  double now() const;

  std::string user_;
  SecretBuffer secret_;
  PasswordCheck check_;
  LockPrompt prompt_;
  OverlayPicture overlay_;
  PromptView shownView_;
  int shownScale_ = 0;
};

}  // namespace skid::platform
