// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The car types of the data folder and the user's selection among them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skid {

struct CatalogueEntry {
  std::string folder;       // with its final separator
  std::string fileName;     // as the directory search reported it; stored in "DataSelection"
  std::string displayName;  // the pack header's name, at most 39 characters
  bool selected = true;
  std::uint32_t packFlags = 0;
};

struct CarCatalogue {
  std::string folder;                         // the data folder searched, with its final separator
  std::vector<std::int32_t> selectedIndexes;  // ascending
  std::vector<CatalogueEntry> entries;        // in directory search order

  std::int32_t selectedCount() const { return static_cast<std::int32_t>(selectedIndexes.size()); }
  std::int32_t entryCount() const { return static_cast<std::int32_t>(entries.size()); }

  // Finds the valid car packs of folder. False, with the catalogue empty, when
  // there is none; nothing is shown.
  bool build();
  // -1 when no entry has exactly this file name (letter case matters).
  std::int32_t findByFileName(const std::string& fileName) const;
  // Unselects the packs named in the stored selection (names each ended by a zero
  // byte; an empty name ends the list) and lists the selected entries. A selection
  // that leaves nothing selects everything.
  bool applySelection(const std::uint8_t* bytes, std::uint32_t count);
  // Forgets every entry and the selection.
  void release();
};

std::int32_t countValidPacks(const std::string& folder, const std::string& pattern);

}  // namespace skid
