// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Real files nobody here wrote sit beside the repository, not in it. A clone with
// nothing beside it skips the tests that read them, naming the file it lacks.
#pragma once
#include <filesystem>
#include <string>

namespace skid::testing {

inline std::string corpusFile(const std::string& relative) { return std::string(SKID_CORPUS_DIR) + "/" + relative; }

}  // namespace skid::testing

// Ends the running test as skipped when the corpus file (or folder) is absent.
#define SKIP_WITHOUT_CORPUS_FILE(relative)                                                                        \
  if (const std::string corpusPath_ = skid::testing::corpusFile(relative); !std::filesystem::exists(corpusPath_)) \
  GTEST_SKIP() << corpusPath_                                                                                     \
               << " is absent: the corpus of real files is not beside this checkout "                             \
                  "(set SKID_CORPUS_DIR to where it is)"
