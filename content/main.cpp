// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-content: writes the default data folder (car packs, sky pack, help
// page) at build time.
#include <filesystem>
#include <iostream>

#include "default_content.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: skidplane-content OUTPUT-FOLDER README-SOURCE\n";
    return 2;
  }
  std::error_code failure;
  std::filesystem::create_directories(argv[1], failure);
  std::vector<std::string> written;
  std::string error;
  if (failure || !skid::content::writeDefaultContent(argv[1], argv[2], written, error)) {
    std::cerr << "skidplane-content: " << (failure ? failure.message() : error) << "\n";
    return 1;
  }
  for (const std::string& name : written) std::cout << name << "\n";
  return 0;
}
