// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/user_message.h"

#include <array>

namespace skid {
namespace {

constexpr std::string_view kWindowCaption = "Error Creating Window";
constexpr std::string_view kErrorCaption = "Error!";
constexpr std::string_view kTextureCaption = "ERROR";
constexpr std::string_view kOwnCaption = "3D Skidplane";

constexpr UserMessageText windowFailure(std::string_view text) {
  return {text, kWindowCaption, MessageIcon::Error, MessageOwner::NoWindow};
}
constexpr UserMessageText plain(std::string_view text, std::string_view caption) {
  return {text, caption, MessageIcon::NoIcon, MessageOwner::SaverWindow};
}
constexpr UserMessageText ownError(std::string_view text) {
  return {text, kOwnCaption, MessageIcon::Error, MessageOwner::SaverWindow};
}

// In the order of UserMessage.
constexpr std::array<UserMessageText, kUserMessageCount> kTable = {{
    windowFailure("Sorry dude. Can't register the window class."),
    windowFailure("Sorry dude. Can't create the window."),
    windowFailure("Sorry dude. Can't get the DC."),
    windowFailure("Sorry dude. Can't set the pixel format."),
    windowFailure("Sorry dude. Can't get a rendering context."),
    windowFailure("Sorry dude. Can't activate the RC."),
    plain("No Data Files Found!\n\nLooked for car packs (*.car) in {}", kErrorCaption),
    plain("Unable to load data!", kErrorCaption),
    plain("Not a valid MS3D file!", kErrorCaption),
    plain("Not a valid model: a triangle uses a missing vertex!", kErrorCaption),
    plain("Not a valid model: a group uses a missing triangle!", kErrorCaption),
    plain("Not a valid car model: it has fewer than 12 joints!", kErrorCaption),
    plain("Could not open texture file", kTextureCaption),
    plain("Could not read file header", kTextureCaption),
    plain("TGA file be type 2 or type 10 ", "Invalid Image"),
    plain("Could not read info header", kTextureCaption),
    plain("Invalid texture information", kTextureCaption),
    plain("Could not allocate memory for image", kTextureCaption),
    plain("Could not read image data", kTextureCaption),
    plain("Could not read RLE header", kTextureCaption),
    plain("Could not read from file", kTextureCaption),
    plain("Too many pixels read", kTextureCaption),
    plain("Unable to save settings! Your changes are still in the dialog: press OK to try again, or Cancel to leave "
          "them.",
          kErrorCaption),
    ownError("There is no window {} to run in."),
    ownError("The Wayland compositor offers no surfaces to draw on."),
    ownError("The Wayland compositor names no output to cover."),
    ownError("The Wayland compositor offers neither the layer shell nor xdg-shell."),
    ownError("The Wayland compositor offers no session lock (ext-session-lock-v1). The session was not locked."),
    ownError("The Wayland compositor offers no session lock (ext-session-lock-v1), so --lock-after cannot lock."),
    ownError("The compositor refused to lock the session: another program holds the lock, or the compositor allows "
             "none. The session was not locked."),
    ownError("The compositor did not answer the request to lock the session. The session was not locked."),
    ownError("The compositor locked the session but never sized its lock surfaces."),
    ownError("The password prompt cannot be drawn: no font, or no memory for it. The session was not locked."),
    ownError("The compositor did not confirm the unlock."),
    ownError("The connection to the Wayland compositor broke."),
    ownError("The password's memory could not be locked (the limit of ulimit -l is too low), so a typed password "
             "might reach the swap."),
    ownError("The saver behind the lock stopped answering: another takes its place."),
    ownError("The saver behind the lock keeps failing: the lock goes on with the password prompt alone."),
    ownError("The lock keeps failing and is given up. The session stays locked: see \"Recovery\" in man skidplane."),
    ownError("\"Start after N minutes of idle\" could not be set: {}."),
}};

}  // namespace

const UserMessageText& describe(UserMessage message) { return kTable.at(static_cast<std::size_t>(message)); }

std::string messageText(UserMessage message, std::string_view detail) {
  return withDetail(describe(message).text, detail);
}

std::string withDetail(std::string_view text, std::string_view detail) {
  std::string filled(text);
  if (const std::size_t mark = filled.find("{}"); mark != std::string::npos) filled.replace(mark, 2, detail);
  return filled;
}

}  // namespace skid
