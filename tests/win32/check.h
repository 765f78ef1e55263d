// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// A small harness for the checks that must run on Windows (under Wine here): each
// check prints one line, and the program ends with the count of passes and failures.
#pragma once
#include <cstdio>
#include <sstream>
#include <string>

namespace skid::win32check {

struct Tally {
  int passed = 0;
  int failed = 0;
};

inline Tally& tally() {
  static Tally instance;
  return instance;
}

inline void expect(bool condition, const std::string& what) {
  if (condition) {
    ++tally().passed;
    std::printf("ok   %s\n", what.c_str());
  } else {
    ++tally().failed;
    std::printf("FAIL %s\n", what.c_str());
  }
}

template <typename A, typename B>
void expectEqual(const A& actual, const B& expected, const std::string& what) {
  std::ostringstream detail;
  detail << what << " (got " << actual << ", want " << expected << ")";
  expect(actual == expected, detail.str());
}

}  // namespace skid::win32check
