// Files written for one test into the test's temporary folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace skid::testing {

// Writes bytes to a file named after the running test and the given name, and
// returns its path.
inline std::string writeTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string path = ::testing::TempDir() + "skid_";
  if (test) path += std::string(test->test_suite_name()) + "_" + test->name() + "_";
  for (char& c : path)
    if (c == '/' && &c > path.data() + ::testing::TempDir().size()) c = '_';
  path += name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

inline std::vector<std::uint8_t> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace skid::testing
