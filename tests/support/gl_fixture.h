// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A test fixture with a real OpenGL context (OSMesa) made current for the test.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/offscreen/offscreen_context.h"

namespace skid::testing {

class GlTest : public ::testing::Test {
 protected:
  explicit GlTest(int width = 64, int height = 64) : width_(width), height_(height) {}
  void SetUp() override {
    context_ = std::make_unique<platform::OffscreenContext>(width_, height_);
    ASSERT_TRUE(context_->valid()) << "no OSMesa context";
  }
  void TearDown() override { context_.reset(); }
  platform::OffscreenContext& context() { return *context_; }

 private:
  int width_;
  int height_;
  std::unique_ptr<platform::OffscreenContext> context_;
};

}  // namespace skid::testing
