// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Every message box the saver, its dialog and its tools can show, in one table:
// the words, the caption and the kind of icon, so that no adapter keeps a text of
// its own and none tells one message from another by its caption.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace skid {

enum class UserMessage {
  // The OpenGL window or its context could not be made.
  CantRegisterWindowClass,
  CantCreateWindow,
  CantGetDc,
  CantSetPixelFormat,
  CantGetRenderingContext,
  CantActivateRc,
  // The data the saver needs is unusable; the saver ends. The detail of the
  // first is the data folder, so that whoever reads it knows where to put packs.
  NoDataFilesFound,
  UnableToLoadData,
  NotValidMs3dFile,
  TriangleUsesMissingVertex,
  GroupUsesMissingTriangle,
  TooFewCarJoints,
  // A texture of a car pack is refused; the pack is left out.
  CouldNotOpenTextureFile,
  CouldNotReadFileHeader,
  TgaNotType2Or10,
  CouldNotReadInfoHeader,
  InvalidTextureInformation,
  CouldNotAllocateImageMemory,
  CouldNotReadImageData,
  CouldNotReadRleHeader,
  CouldNotReadFromFile,
  TooManyPixelsRead,
  // The settings dialog could not write the user's changes.
  SettingsNotSaved,
  // A window handed to the saver by another program is gone; the detail is its id.
  NoHandedWindow,
  // What a Wayland compositor lacks or refuses.
  CompositorOffersNoSurfaces,
  CompositorNamesNoOutput,
  CompositorOffersNoShell,
  NoSessionLock,
  NoSessionLockForLockAfter,
  LockRefused,
  LockUnanswered,
  LockSurfacesNeverSized,
  LockPromptUndrawable,
  UnlockUnconfirmed,
  CompositorConnectionBroke,
  // The lock's own troubles: the password's memory is not kept out of swap; the
  // saver behind the lock hangs and is replaced; it keeps failing, then the
  // lock's guard gives up.
  PasswordNotLockedInMemory,
  LockerStoppedAnswering,
  LockerKeepsFailing,
  LockGuardGivesUp,
  // The settings dialog could not store "Start after N minutes of idle", or set
  // up or take down what starts the saver; the detail is why.
  IdleStartNotApplied,
};

inline constexpr std::size_t kUserMessageCount = static_cast<std::size_t>(UserMessage::IdleStartNotApplied) + 1;

// The icon beside the text: each window system shows its own picture for it.
enum class MessageIcon { NoIcon, Error };

// Whose box it is: the saver's OpenGL window keeps its boxes in front of itself;
// a message about that very window has no window to belong to.
enum class MessageOwner { SaverWindow, NoWindow };

struct UserMessageText {
  // "{}" marks where a message's variable part goes.
  std::string_view text;
  std::string_view caption;
  MessageIcon icon;
  MessageOwner owner;
};

const UserMessageText& describe(UserMessage message);

// The words the user reads: the table's text with detail in place of its "{}".
std::string messageText(UserMessage message, std::string_view detail = {});
// The same for a text of the table in another language.
std::string withDetail(std::string_view text, std::string_view detail);

}  // namespace skid
