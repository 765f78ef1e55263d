// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/car_catalogue.h"

#include "formats/pack_reader.h"
#include "platform/seam/files.h"

namespace skid {
namespace {

constexpr const char* kCarPackPattern = "*.car";

}  // namespace

std::int32_t countValidPacks(const std::string& folder, const std::string& pattern) {
  std::int32_t count = 0;
  for (const std::string& fileName : platform::findFiles(folder, pattern)) {
    CarPackReader reader;
    if (reader.open(folder + fileName)) ++count;
  }
  return count;
}

// The name and flags are taken while the pack is open for the search itself, so
// the catalogue never holds an entry whose header was not read: a pack that
// breaks between the count and this walk is skipped like any other bad file.
bool CarCatalogue::build() {
  release();
  const std::int32_t validCount = countValidPacks(folder, kCarPackPattern);
  if (validCount <= 0) return false;
  entries.reserve(static_cast<std::size_t>(validCount));  // one per pack file found: always small

  for (const std::string& fileName : platform::findFiles(folder, kCarPackPattern)) {
    if (entryCount() >= validCount) break;
    CarPackReader reader;
    if (!reader.open(folder + fileName)) continue;
    CatalogueEntry& entry = entries.emplace_back();
    entry.folder = folder;
    entry.fileName = fileName;
    entry.displayName = reader.displayName();
    entry.packFlags = reader.header().flags;
  }
  // Every pack counted may have gone since; an empty catalogue gives the fleet
  // nothing to draw from.
  return !entries.empty();
}

std::int32_t CarCatalogue::findByFileName(const std::string& fileName) const {
  for (std::int32_t i = 0; i < entryCount(); ++i)
    if (entries[i].fileName == fileName) return i;
  return -1;
}

// Names are compared whole, however long: a file name the search reports can be
// longer than any fixed buffer, and cutting it could exclude the wrong pack.
bool CarCatalogue::applySelection(const std::uint8_t* bytes, std::uint32_t count) {
  if (bytes != nullptr) {
    std::string name;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (bytes[i] != 0) {
        name.push_back(static_cast<char>(bytes[i]));
        continue;
      }
      if (name.empty()) break;
      if (const std::int32_t found = findByFileName(name); found >= 0) entries[found].selected = false;
      name.clear();
    }
  }

  selectedIndexes.clear();
  for (std::int32_t i = 0; i < entryCount(); ++i)
    if (entries[i].selected) selectedIndexes.push_back(i);
  if (selectedIndexes.empty()) {
    for (std::int32_t i = 0; i < entryCount(); ++i) {
      entries[i].selected = true;
      selectedIndexes.push_back(i);
    }
  }
  return true;
}

void CarCatalogue::release() {
  entries.clear();
  selectedIndexes.clear();
}

}  // namespace skid
