// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "core/user_message.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/seam/messages.h"
#include "support/message_recorder.h"

namespace skid {
namespace {

UserMessage kindAt(std::size_t index) { return static_cast<UserMessage>(index); }

TEST(UserMessage, EveryKindHasItsOwnWordsACaptionAndAnIcon) {
  std::set<std::string_view> texts;
  for (std::size_t i = 0; i < kUserMessageCount; ++i) {
    const UserMessageText& shown = describe(kindAt(i));
    EXPECT_FALSE(shown.text.empty()) << i;
    EXPECT_FALSE(shown.caption.empty()) << i;
    EXPECT_TRUE(shown.icon == MessageIcon::NoIcon || shown.icon == MessageIcon::Error) << i;
    EXPECT_TRUE(texts.insert(shown.text).second) << "two kinds say " << shown.text;
  }
}

// A failed window is the one message with the error icon among the saver's own
// words, and the one without a window to belong to.
TEST(UserMessage, OnlyAFailedWindowSaysSorryDudeWithTheErrorIconAndNoOwner) {
  int windowFailures = 0;
  for (std::size_t i = 0; i < kUserMessageCount; ++i) {
    const UserMessageText& shown = describe(kindAt(i));
    const bool sorry = shown.text.starts_with("Sorry dude. ");
    const bool windowCaption = shown.caption == "Error Creating Window";
    EXPECT_EQ(sorry, windowCaption) << shown.text;
    EXPECT_EQ(shown.owner == MessageOwner::NoWindow, windowCaption) << shown.text;
    if (windowCaption) {
      EXPECT_EQ(shown.icon, MessageIcon::Error) << shown.text;
    }
    if (shown.caption == "Error!" || shown.caption == "ERROR" || shown.caption == "Invalid Image") {
      EXPECT_EQ(shown.icon, MessageIcon::NoIcon) << shown.text;
    }
    windowFailures += windowCaption ? 1 : 0;
  }
  EXPECT_EQ(windowFailures, 6);
}

TEST(UserMessage, TheVariablePartTakesItsPlaceAndOnlyThere) {
  EXPECT_EQ(messageText(UserMessage::NoHandedWindow, "0x2a"), "There is no window 0x2a to run in.");
  EXPECT_EQ(messageText(UserMessage::NoHandedWindow, "{}"), "There is no window {} to run in.");
  EXPECT_EQ(messageText(UserMessage::CantGetDc, "ignored"), "Sorry dude. Can't get the DC.");
}

TEST(UserMessage, TheShownBoxCarriesTheTableWordsAndCaption) {
  testing::MessageRecorder messages;
  platform::messageBox(UserMessage::TgaNotType2Or10);
  platform::messageBox(UserMessage::NoHandedWindow, "0x2a");
  EXPECT_EQ(messages.messages(), (std::vector<testing::ShownMessage>{
                                     {"TGA file be type 2 or type 10 ", "Invalid Image"},
                                     {"There is no window 0x2a to run in.", "3D Skidplane"},
                                 }));
}

}  // namespace
}  // namespace skid
