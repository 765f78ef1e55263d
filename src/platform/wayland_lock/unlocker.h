// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The way out of the lock: keys typed into the secret buffer, the password
// checked by PAM in a child process, and the prompt drawn over the scene.
#pragma once
#include <string>

#include "lock/lock_layout.h"
#include "lock/lock_prompt.h"
#include "platform/wayland_lock/password_check.h"
#include "platform/wayland_lock/prompt_painter.h"
#include "platform/wayland_lock/secret_buffer.h"
#include "platform/seam/saver_window.h"
#include "platform/wayland/keyboard_keys.h"
#include "render/overlay_picture.h"
#include "settings/settings.h"

namespace skid::platform {

class Unlocker final : public LockKeys {
 public:
  Unlocker(std::string user, std::string service);

  // How long a password check may take before it is given up: the settings'
  // LockCheckSeconds, as far as it is usable.
  void limitChecks(const Settings& record);

  void pressed(xkb_keysym_t symbol, bool control, const char* text) override;
  // Once a frame: takes the check's answer and lets the prompt fade. True once
  // the right password was typed.
  bool poll();
  // Fonts and the prompt's picture for an output showing area at pixelsPerUnit,
  // before the session is locked: a key while locked then loads nothing. False
  // when the prompt cannot be drawn.
  [[nodiscard]] bool prepare(const Area& area, double pixelsPerUnit);
  // Over the scene just drawn in a window of window's size, inside area, the
  // part of it an output shows at pixelsPerUnit pixels per logical unit. Where
  // a new picture cannot be drawn, the last one stays. Needs the context
  // current; from the first call on, the prompt's texture is there.
  void draw(const Area& window, const Area& area, double pixelsPerUnit);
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
  PromptPainter painter_;
  OverlayPicture overlay_;
  PromptView shownView_;
  PromptPlacement shownPlacement_;
};

}  // namespace skid::platform
