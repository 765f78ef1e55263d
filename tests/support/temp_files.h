// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Binary files written for a test into a temporary folder that is removed with
// everything in it when the test program ends.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace skid::testing {

// Writes bytes to a file named after the running test and the given name, and
// returns its path.
inline std::string writeTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  static const TempFolder folder;
  std::string prefix;
  if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
    prefix = std::string(test->test_suite_name()) + "." + test->name() + ".";
  for (char& c : prefix)
    if (c == '/') c = '_';
  return folder.write(prefix + name, std::string(bytes.begin(), bytes.end()));
}

}  // namespace skid::testing
