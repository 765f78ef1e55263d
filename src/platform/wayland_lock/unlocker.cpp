// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland_lock/unlocker.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <chrono>

#include "settings/settings_limits.h"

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

void Unlocker::limitChecks(const Settings& record) {
  check_.limitTo(std::chrono::seconds(usableCheckSeconds(record.LockCheckSeconds)));
}

double Unlocker::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Unlocker::pressed(xkb_keysym_t symbol, bool control, const char* text) {
  const bool enter = symbol == XKB_KEY_Return || symbol == XKB_KEY_KP_Enter;
  // The check has its own copy: keys typed while it runs make the next try,
  // and Enter waits for its answer (a check cut short by another would skip
  // PAM's delay after a wrong password).
  if (enter && check_.running()) return;
  // Enter on nothing typed only wakes the prompt: the key that wakes a screen is
  // often Enter, and it should not count as a wrong password.
  if (enter && !secret_.empty()) {
    prompt_.verifying(now());
    check_.start(user_, secret_);
    secret_.wipe();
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
  if (const std::optional<CheckAnswer> answer = check_.takeResult()) {
    if (*answer == CheckAnswer::Accepted) {
      secret_.wipe();
      return true;
    }
    prompt_.failed(*answer == CheckAnswer::TookTooLong ? PromptStatus::TookTooLong : PromptStatus::Refused,
                   secret_.characters(), now());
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
