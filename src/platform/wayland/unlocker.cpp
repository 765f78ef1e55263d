// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/unlocker.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <chrono>

namespace skid::platform {
namespace {

// Text a password can hold: no control characters (Tab, Delete and the like).
bool typesText(const char* text) {
  const auto first = static_cast<unsigned char>(text[0]);
  return first >= 0x20 && first != 0x7F;
}

}  // namespace

Unlocker::Unlocker(std::string user, std::string service)
    : user_(std::move(user)), check_(std::move(service)), prompt_(user_) {}

double Unlocker::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Unlocker::pressed(xkb_keysym_t symbol, bool control, const char* text) {
  // The buffer is PAM's until it answers; keys meanwhile are lost, as on a
  // terminal's login prompt.
  if (check_.running()) return;
  // Enter on nothing typed only wakes the prompt: the key that wakes a screen is
  // often Enter, and it should not count as a wrong password.
  if ((symbol == XKB_KEY_Return || symbol == XKB_KEY_KP_Enter) && !secret_.empty()) {
    prompt_.verifying(now());
    check_.start(user_, secret_);
    return;
  }
  if (symbol == XKB_KEY_Escape || (control && (symbol == XKB_KEY_u || symbol == XKB_KEY_U))) {
    secret_.wipe();
  } else if (symbol == XKB_KEY_BackSpace) {
    secret_.removeLast();
  } else if (!control && typesText(text)) {
    secret_.append(text);  // beyond the longest password, keys are dropped
  }
  prompt_.typed(secret_.characters(), now());
}

bool Unlocker::poll() {
  if (const std::optional<bool> accepted = check_.takeResult()) {
    secret_.wipe();
    if (*accepted) return true;
    prompt_.refused(now());
  }
  if (prompt_.faded(now())) {
    secret_.wipe();
    prompt_.hide();
  }
  return false;
}

bool Unlocker::prepare(const Area& area, double pixelsPerUnit) {
  return painter_.prepare(user_, placePrompt(area, pixelsPerUnit));
}

void Unlocker::draw(const Area& window, const Area& area, double pixelsPerUnit) {
  const PromptPlacement placement = placePrompt(area, pixelsPerUnit);
  const bool resized = placement.panel.width != shownPlacement_.panel.width ||
                       placement.panel.height != shownPlacement_.panel.height ||
                       placement.pixelsPerUnit != shownPlacement_.pixelsPerUnit;
  // Made while nothing shows, so that the first key finds the texture there.
  if (overlay_.empty() || resized || !(shownView_ == prompt_.view())) {
    if (painter_.paint(prompt_.view(), placement)) {
      overlay_.upload(painter_.width(), painter_.height(), painter_.pixels());
      shownView_ = prompt_.view();
      shownPlacement_ = placement;
    }
  }
  const float opacity = prompt_.opacity(now());
  if (opacity <= 0.0f || overlay_.empty()) return;
  // The last good picture, should the new one have failed, keeps its size.
  const Area& panel = placement.panel;
  const int x = panel.x + (panel.width - overlay_.width()) / 2;
  const int y = panel.y + (panel.height - overlay_.height()) / 2;
  overlay_.draw(window.width, window.height, x, y, opacity);
}

}  // namespace skid::platform
